# What the smoke sessions share: Xvfb with openbox, a copy of the program
# folder, the program started and logged into, and the means to wait for its
# windows, click in them and answer their message boxes. Sourced by a session
# script, with its arguments PROGRAM_FOLDER QUARVESTO_CLI, after it has set
# SESSION to its own name.

if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM_FOLDER QUARVESTO_CLI" >&2
  exit 2
fi

# The whole session is bounded; timeout ends the script and everything it started.
if [ -z "${SESSION_BOUNDED:-}" ]; then
  SESSION_BOUNDED=1 exec timeout --kill-after=5 150 "$0" "$@"
fi

program_source=$1
cli=$2
year=$(date +%Y)

readonly SCREEN_SIZE=1366x768x24
# The controls are found through the accessibility tree, by their names, and
# clicked where it says they are shown.
readonly ATSPI=(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py")
readonly LAUNCHER='^ Quarvesto$'
readonly NOTES="^ Quarvesto - Archivio Note Spese anno $year\$"
readonly EMPLOYEES='^ Quarvesto - Archivio Dipendenti$'
# How long a window may take to appear, to get the keyboard or to go away.
readonly WAIT_SECONDS=15

work=$(mktemp -d "${TMPDIR:-/tmp}/$SESSION.XXXXXX")
step=preparing
xvfb_pid=""
wm_pid=""
bus_pid=""
atspi_pid=""
program_pid=""
# The command that runs the buses and atspi.py as the user who runs the program.
as_program_user=()

say() { echo "$SESSION: $*"; }
begin() {
  step=$1
  say "$step"
}

stop_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

finish() {
  local status=$?
  trap - EXIT
  if [ "$status" -ne 0 ]; then
    say "FAILED at step: $step (exit status $status)"
    if [ -n "${DISPLAY:-}" ] && import -window root "$work/failure.png" 2>/dev/null; then
      say "screenshot: $work/failure.png"
    fi
    say "program output: $work/program.log"
  fi
  stop_process "$program_pid"
  stop_process "$wm_pid"
  stop_process "$atspi_pid"
  stop_process "$bus_pid"
  stop_process "$xvfb_pid"
  # What a session made beyond its folder, such as users, it removes in its own `clean_up`.
  if declare -F clean_up >/dev/null; then clean_up; fi
  if [ "$status" -eq 0 ]; then
    say "passed"
    rm -rf "$work"
  fi
  exit "$status"
}
trap finish EXIT
trap 'exit 124' TERM INT

# Tries CONDITION... every tenth of a second until it holds, for at most WAIT_SECONDS.
wait_until() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while [ "$SECONDS" -lt "$deadline" ]; do
    "$@" && return 0
    sleep 0.1
  done
  say "still not true after ${WAIT_SECONDS}s: $*" >&2
  return 1
}

# Whether a visible window's caption matches REGEX; its id goes to `shown`.
# A search fails now and then on a window that goes away while it is looked
# at: it is simply tried again.
# With `window_pid` set, only the windows of that process count.
window_shown() {
  shown=$(windows_named "$1" | head -n 1) || true
  [ -n "$shown" ]
}
windows_named() {
  if [ -n "${window_pid:-}" ]; then
    xdotool search --all --onlyvisible --pid "$window_pid" --name "$1" 2>/dev/null
  else
    xdotool search --onlyvisible --name "$1" 2>/dev/null
  fi
}

# The id of the visible window whose caption matches REGEX, once there is one.
wait_window() {
  wait_until window_shown "$1" && echo "$shown"
}

no_window() { ! windows_named "$1" >/dev/null; }
window_gone() { ! xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1"; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
display_ready() { [ -s "$work/display" ]; }
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Gives WINDOW the keyboard and waits until it has it, for the window manager
# and for the program itself: keys typed before would go astray.
focus_window() {
  xdotool windowactivate "$1" 2>/dev/null || true
  wait_until is_active "$1"
  local title pid
  title=$(xdotool getwindowname "$1") && pid=$(xdotool getwindowpid "$1") &&
    wait_until program_active "$pid" "$title"
}
# Whether process PID takes its window captioned TITLE as the active one.
program_active() {
  [ "$("${as_program_user[@]}" "${ATSPI[@]}" "$1" --wait 0 active 2>/dev/null)" = "$2" ]
}

# The background of the field that has the focus, and nothing else in the
# note and employee windows.
readonly FOCUS_COLOUR='#FFFF00'

# "X Y WIDTH HEIGHT" in WINDOW's own area of what has the focus colour: the field
# with the focus; "-1 -1 1 1" when there is none.
focus_box() {
  import -window "$1" png:- 2>/dev/null |
    convert png:- -fill black +opaque "$FOCUS_COLOUR" -trim -format '%X %Y %w %h' info: 2>/dev/null
}

# Whether WINDOW has a focus field that is not at box NOT and was found at the
# same place by the look before this one (kept in `box`): keys sent before have
# been dealt with.
focus_settled() {
  local previous=$box
  box=$(focus_box "$1") || box=""
  [ "${box%% *}" != "-1" ] && [ "$box" != "${2:-}" ] && [ "$box" = "$previous" ]
}

# atspi.py on the program, or on the process `window_pid` when it is set.
atspi() {
  "${as_program_user[@]}" "${ATSPI[@]}" "${window_pid:-$program_pid}" "$@"
}

# "X Y", on the screen, of the middle of the control named NAME in the window
# captioned REGEX; further options go to atspi.py find.
control_at() { atspi find "$@"; }

# Clicks, with the mouse, the control named NAME in the window captioned REGEX.
click() {
  local at x y
  at=$(control_at "$@")
  read -r x y <<<"$at"
  xdotool mousemove "$x" "$y" click 1
}

# Clicks line N of the one list shown in the window captioned REGEX.
click_line() {
  local at x y
  at=$(atspi row "$1" "$2")
  read -r x y <<<"$at"
  xdotool mousemove "$x" "$y" click 1
}

# Whether the window captioned REGEX shows a list with a line.
list_shown() { atspi --wait 0 row "$1" 1 >/dev/null 2>&1; }

# Whether every line of EXPECTED... is a line of TEXT; says which are missing.
holds_lines() {
  local text=$1 missing=() line
  shift
  for line in "$@"; do
    grep -qxF "$line" <<<"$text" || missing+=("$line")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "missing: ${missing[*]}"
  return 1
}

# Answers the message box captioned CAPTION with Enter (its OK) and waits
# until WINDOW, under it, has the keyboard back.
answer_box() {
  local box
  box=$(wait_window "^$1\$")
  focus_window "$box"
  xdotool key Return
  wait_until no_window "^$1\$"
  focus_window "$2"
}

# Xvfb with openbox.
start_display() {
  begin "starting Xvfb ($SCREEN_SIZE) and openbox"
  unset QT_QPA_PLATFORM
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  Xvfb -displayfd 3 -screen 0 "$SCREEN_SIZE" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  wait_until display_ready
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  wait_until wm_ready
  start_buses
}

# The D-Bus session bus and the accessibility bus, where the program shows
# its controls to atspi.py as to a screen reader.
start_buses() {
  local bus
  bus=$("${as_program_user[@]}" dbus-launch --sh-syntax) || return 1
  eval "$bus"
  bus_pid=$DBUS_SESSION_BUS_PID
  export DBUS_SESSION_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  "${as_program_user[@]}" /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
  atspi_pid=$!
}

# The program started from a copy of PROGRAM_FOLDER in $work/Quarvesto. A
# session that starts it otherwise defines its own after sourcing this file.
start_program() {
  begin "starting the program copied into $work/Quarvesto"
  mkdir "$work/Quarvesto"
  cp "$program_source/Quarvesto" "$program_source/unins000.dll" "$work/Quarvesto/"
  "$work/Quarvesto/Quarvesto" >"$work/program.log" 2>&1 &
  program_pid=$!
}

# The login with the password of a new installation; the launcher's id goes to `launcher`.
log_in() {
  begin "logging in"
  local login
  login=$(wait_window '^ Quarvesto - Accesso al programma$')
  focus_window "$login"
  xdotool type --delay 20 QUARVESTO
  xdotool key Return
  launcher=$(wait_window "$LAUNCHER")
  focus_window "$launcher"
}

start_session() {
  start_display
  start_program
  log_in
}

# From the launcher, this year's expense notes through the year menu; the note
# window's id goes to `notes`.
open_notes() {
  click "$LAUNCHER" 'GESTIONE NOTE SPESE'

  local year_menu
  year_menu=$(wait_window '^ Quarvesto - Gestione Note Spese$')
  focus_window "$year_menu"
  # The current year is proposed; Enter goes on to "Apri", Enter again presses it.
  xdotool key Return Return
  notes=$(wait_window "$NOTES")
  focus_window "$notes"
}

# Clicks "Esci" in the window captioned REGEX, back to the launcher, and quits there.
quit_from() {
  click "$1" Esci
  launcher=$(wait_window "$LAUNCHER")
  focus_window "$launcher"
  click "$LAUNCHER" Esci
  wait_until program_ended
  wait "$program_pid"
  program_pid=""
}
