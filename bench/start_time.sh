#!/usr/bin/env bash
# Times how long programs take from exec to their first window being visible on
# an Xvfb display of its own, starting them in turn, and prints for each the
# median of its starts in milliseconds ("NAME MEDIAN_MS").
# Usage: bench/start_time.sh STARTS NAME PROGRAM TITLE [NAME PROGRAM TITLE]...
#   TITLE: a regular expression for the window's title (xdotool search --name)
set -euo pipefail

if [ $# -lt 4 ] || [ $((($# - 1) % 3)) -ne 0 ]; then
  echo "usage: $0 STARTS NAME PROGRAM TITLE [NAME PROGRAM TITLE]..." >&2
  exit 2
fi
starts=$1
shift
names=() programs=() titles=()
while [ $# -gt 0 ]; do
  names+=("$1") programs+=("$2") titles+=("$3")
  shift 3
done

work=$(mktemp -d "${TMPDIR:-/tmp}/start_time.XXXXXX")
pid=""
xvfb_pid=""
finish() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT
export XDG_RUNTIME_DIR=$work
export QT_QPA_PLATFORM=xcb

# Xvfb picks a free display itself and writes its number once it accepts
# clients; -noreset keeps it from refusing them while it resets after the last
# one has gone, between two starts.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "start_time: Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY

# A pause without starting a process: a read that times out on a pipe nobody writes.
exec {never}<> <(:)
pause() { read -r -t "$1" -u "$never" || true; }

# Milliseconds from exec to a visible window with that title.
start_ms() {
  local program=$1 title=$2 started
  started=$EPOCHREALTIME
  "$program" >"$work/program.log" 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "start_time: $program ended before its window showed:" >&2
      cat "$work/program.log" >&2
      exit 1
    fi
    if (($(date +%s) - ${started%.*} > 30)); then
      echo "start_time: no window titled '$title' after 30 s" >&2
      exit 1
    fi
    pause 0.005
  done
  echo "$(((${EPOCHREALTIME/./} - ${started/./}) / 1000))"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=""
}

# One start of each that is not counted: the libraries come into the cache.
for i in "${!programs[@]}"; do start_ms "${programs[$i]}" "${titles[$i]}" >/dev/null; done
for _ in $(seq "$starts"); do
  for i in "${!programs[@]}"; do start_ms "${programs[$i]}" "${titles[$i]}" >>"$work/times$i"; done
done
for i in "${!programs[@]}"; do
  echo "${names[$i]} $(sort -n "$work/times$i" | awk '{ t[NR] = $1 } END { print (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2) }')"
done
