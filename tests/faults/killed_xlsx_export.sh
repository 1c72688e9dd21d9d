#!/usr/bin/env bash
# An .xlsx export killed (SIGKILL) while it builds the workbook leaves in the
# temporary folder (TMPDIR) at most its own scratch folder: the workbook has
# no name there, and the library's scratch files are removed as soon as they
# are made, inside that folder. The next export removes a scratch folder whose
# run is gone, keeps one whose run is alive, and leaves nothing of its own.
# SIGINT and SIGTERM at that moment leave nothing at all: the export removes
# its scratch folder, writes no workbook and ends with 128 + the signal.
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
left=$(ls -A "$scratch" | grep -v "^quarvesto-xlsx-$pid-" || true)
[ -z "$left" ] || fail "the killed export left in TMPDIR: $left"
rm -rf "$scratch"/quarvesto-xlsx-*

for signal in INT TERM; do
  env --default-signal=INT "$cli" --folder "$folder" notes export "$NOTE_YEAR" --xlsx --out "$out/$signal.xlsx" \
    2>"$work/err" &
  pid=$!
  for ((wait = 0; wait < START_WAIT; wait++)); do
    if holds_scratch || ! kill -0 "$pid" 2>/dev/null; then break; fi
    sleep 0.01
  done
  holds_scratch || fail "SIG$signal: the export never held a file of TMPDIR open"
  kill -"$signal" "$pid"
  status=0
  wait "$pid" 2>/dev/null || status=$?
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" -eq "$expected" ] || fail "SIG$signal: exit $status, not $expected"
  [ "$(cat "$work/err")" = "quarvesto-cli: esportazione interrotta: nessun file scritto" ] ||
    fail "SIG$signal: stderr: $(head -3 "$work/err" | tr '\n' ';')"
  left=$(ls -A "$scratch")
  [ -z "$left" ] || fail "SIG$signal: the interrupted export left in TMPDIR: $left"
  [ ! -e "$out/$signal.xlsx" ] || fail "SIG$signal: the interrupted export wrote its workbook"
done

# A scratch folder a run killed between making a file and removing it left, and
# one of a run still going.
sleep 0 &
gone=$!
wait "$gone"
mkdir "$scratch/quarvesto-xlsx-$gone-AbCdEf" "$scratch/quarvesto-xlsx-$$-AbCdEf"
echo rows >"$scratch/quarvesto-xlsx-$gone-AbCdEf/tmp.XyZ123"

status=0
q "$folder" notes export --xlsx --out "$out/next.xlsx" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "the next export: exit $status: $(head -1 "$work/err")"
[ "$(head -c 2 "$out/next.xlsx")" = PK ] || fail "the next export wrote no workbook"
left=$(ls -A "$scratch")
[ "$left" = "quarvesto-xlsx-$$-AbCdEf" ] || fail "the next export left in TMPDIR: $(echo $left)"

finish_cases
