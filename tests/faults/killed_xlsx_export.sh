#!/usr/bin/env bash
# An .xlsx export killed (SIGKILL) while it builds the workbook leaves nothing
# in the temporary folder (TMPDIR): neither the workbook nor the library's
# scratch files have a name there. The next export works and leaves nothing
# either.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

# Enough notes, every field in use, for an export that lasts a while.
readonly NOTES=10000
# How long the export may take to open its first file in TMPDIR, in hundredths of a second.
readonly START_WAIT=$((COMMAND_SECONDS * 100))

folder=$work/folder
out=$work/out
mkdir "$folder" "$out" "$work/tmp"
scratch=$(realpath "$work/tmp")
awk -v kind=notes -v first=1 -v last="$NOTES" -f "$faults_dir/../../bench/records.awk" >"$work/notes.json"
q "$folder" notes add "$work/notes.json" >/dev/null

export TMPDIR=$scratch
"$cli" --folder "$folder" notes export "$NOTE_YEAR" --xlsx --out "$out/killed.xlsx" 2>/dev/null &
pid=$!
# The workbook is being built once the export holds a file of TMPDIR open.
holds_scratch() { find "/proc/$pid/fd" -lname "$scratch/*" 2>/dev/null | grep -q .; }
for ((wait = 0; wait < START_WAIT; wait++)); do
  if holds_scratch || ! kill -0 "$pid" 2>/dev/null; then break; fi
  sleep 0.01
done
if holds_scratch; then
  kill -KILL "$pid"
else
  fail "the export never held a file of TMPDIR open"
fi
wait "$pid" 2>/dev/null || true
left=$(ls -A "$scratch")
[ -z "$left" ] || fail "the killed export left in TMPDIR: $left"

status=0
q "$folder" notes export --xlsx --out "$out/next.xlsx" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "the next export: exit $status: $(head -1 "$work/err")"
[ "$(head -c 2 "$out/next.xlsx")" = PK ] || fail "the next export wrote no workbook"
left=$(ls -A "$scratch")
[ -z "$left" ] || fail "the next export left in TMPDIR: $left"

finish_cases
