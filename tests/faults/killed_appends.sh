#!/usr/bin/env bash
# Adds of one note killed (SIGKILL) at random moments, each followed by an add
# that is left to finish. A kill may leave part of a record at the end of the
# archive; the next add must still land on a record boundary, every add that
# printed its number must have kept its note there, and at the end, with the
# last add complete, verify must find the archive sound.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

readonly KILLS=20
folder=$work/folder
mkdir "$folder"
archive=$folder/${ARCHIVE_FILE[notes]}
size=${RECORD_SIZE[notes]}

note_json() { printf '[{"NumNota":"%s","Scopo":"interrotta o no"}]' "$1"; }

# How long an add lives here, so that the kills fall anywhere in its life.
started=$(date +%s%N)
note_json first | q "$folder" notes add - >"$work/reported"
sed -i 's/$/ first/' "$work/reported"
lifetime_ms=$((($(date +%s%N) - started) / 1000000 + 1))

stopped=0
partial=0
for k in $(seq "$KILLS"); do
  note_json "killed-$k" >"$work/killed.json"
  delay_ms=$((RANDOM % lifetime_ms + 1))
  status=0
  # timeout kills its own process group too; the braces keep the shell's "Killed" notice quiet.
  { timeout -s KILL "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))" \
    "$cli" --folder "$folder" notes add "$NOTE_YEAR" "$work/killed.json" >"$work/killed.out"; } 2>/dev/null || status=$?
  if [ "$status" -eq $((128 + 9)) ]; then stopped=$((stopped + 1)); fi
  if [ -s "$work/killed.out" ]; then echo "$(cat "$work/killed.out") killed-$k" >>"$work/reported"; fi
  if [ $(($(stat -c %s "$archive") % size)) -ne 0 ]; then partial=$((partial + 1)); fi

  status=0
  number=$(note_json "after-$k" | q "$folder" notes add - 2>"$work/err") || status=$?
  if [ "$status" -ne 0 ]; then
    fail "add after kill $k: exit $status: $(head -1 "$work/err")"
    continue
  fi
  echo "$number after-$k" >>"$work/reported"
  [ "$(stat -c %s "$archive")" = $((number * size)) ] ||
    fail "add after kill $k: note $number ends at byte $(stat -c %s "$archive"), not on a record boundary"
done
echo "$KILLS kills within an add's ${lifetime_ms} ms: $stopped stopped an add, $partial left part of a record behind"

# A kill rarely falls inside the write itself, so a torn record is also made
# by hand: the first half of a note at the end of the archive.
head -c $((size / 2)) "$archive" >"$work/torn"
cat "$work/torn" >>"$archive"
number=$(note_json after-torn | q "$folder" notes add -) || fail "add after a torn record: exit $?"
echo "$number after-torn" >>"$work/reported"
[ "$(stat -c %s "$archive")" = $((number * size)) ] ||
  fail "add after a torn record: note $number ends at byte $(stat -c %s "$archive"), not on a record boundary"

# Every printed number holds its note; the notes that were left to finish are
# there exactly once.
positions_and_keys "$folder" notes >"$work/stored"
while read -r line; do
  grep -qxF "$line" "$work/stored" || fail "reported note missing or moved: $line"
done <"$work/reported"
for k in $(seq "$KILLS"); do
  [ "$(grep -c " after-$k\$" "$work/stored")" = 1 ] || fail "note after-$k not stored exactly once"
  [ "$(grep -c " killed-$k\$" "$work/stored")" -le 1 ] || fail "note killed-$k stored more than once"
done
findings=$(verify_findings "$folder")
[ -z "$findings" ] || fail "verify $findings"

finish_cases
