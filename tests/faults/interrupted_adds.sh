#!/usr/bin/env bash
# Adds of many notes interrupted. SIGINT, SIGTERM and SIGHUP while the notes
# are being appended: the add puts the archive back byte for byte, says on one
# line that nothing was added, prints no number and ends with 128 + the signal.
# SIGINT and SIGTERM once the numbers are being printed (the add is committed):
# the report is printed whole and the add ends with 0.
# SIGKILL at random moments of an add: what the killed add appended stays until
# the next add or verify, which put the archive back to its length before it;
# an add whose numbers were printed keeps all its notes; no rollback journal is
# left behind.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

readonly SIGNALLED_NOTES=50000
readonly KILLED_NOTES=3000
readonly KILLS=15
readonly INTERRUPTED_LINE="quarvesto-cli: aggiunta interrotta: nessuna scheda aggiunta"

folder=$work/folder
mkdir "$folder"
archive=$folder/${ARCHIVE_FILE[notes]}
journal=$archive.journal

notes_json() {
  awk -v prefix="$1" -v n="$2" 'BEGIN {
    printf "[";
    for (i = 1; i <= n; i++) printf "%s{\"NumNota\":\"%s-%d\"}", (i > 1 ? "," : ""), prefix, i;
    print "]";
  }'
}
count() { q "$folder" notes count; }

notes_json first 3 | q "$folder" notes add - >/dev/null
notes_json signalled "$SIGNALLED_NOTES" >"$work/signalled.json"

# The signal is sent once the archive has grown, with the add stopped meanwhile
# so that it lands while the notes are being appended. A script's background
# job would ignore SIGINT: env gives it back its default.
for signal in INT TERM HUP; do
  cp "$archive" "$work/before"
  env --default-signal=INT "$cli" --folder "$folder" notes add "$NOTE_YEAR" "$work/signalled.json" \
    >"$work/out" 2>"$work/err" &
  pid=$!
  waited=0
  while [ "$(stat -c %s "$archive")" -le "$(stat -c %s "$work/before")" ] && [ "$waited" -lt 3000 ] &&
    kill -0 "$pid" 2>/dev/null; do
    sleep 0.01
    waited=$((waited + 1))
  done
  kill -STOP "$pid" 2>/dev/null || true
  grew=$(($(stat -c %s "$archive") - $(stat -c %s "$work/before")))
  kill -"$signal" "$pid" 2>/dev/null || true
  kill -CONT "$pid" 2>/dev/null || true
  status=0
  wait "$pid" || status=$?
  expected=$((128 + $(kill -l "$signal")))
  if [ "$grew" -le 0 ]; then
    fail "SIG$signal: the archive did not grow before the signal (exit $status)"
    continue
  fi
  [ "$status" -eq "$expected" ] || fail "SIG$signal: exit $status, not $expected"
  [ "$(cat "$work/err")" = "$INTERRUPTED_LINE" ] || fail "SIG$signal: stderr: $(head -3 "$work/err" | tr '\n' ';')"
  [ ! -s "$work/out" ] || fail "SIG$signal: printed $(line_count "$work/out") numbers"
  cmp -s "$archive" "$work/before" ||
    fail "SIG$signal: archive of $(stat -c %s "$archive") bytes, not the $(stat -c %s "$work/before") before the add"
  [ ! -e "$journal" ] || fail "SIG$signal: the journal was left behind"
done

# The report goes into a pipe read one line at a time: the first line says the
# add is committed, and the rest, larger than a pipe holds, is still to print
# when the signal comes.
for signal in INT TERM; do
  before=$(count)
  rm -f "$work/report"
  mkfifo "$work/report"
  env --default-signal=INT "$cli" --folder "$folder" notes add "$NOTE_YEAR" "$work/signalled.json" \
    >"$work/report" 2>"$work/err" &
  pid=$!
  exec 3<"$work/report"
  first=""
  read -r -t "$COMMAND_SECONDS" first <&3 || true
  kill -"$signal" "$pid" 2>/dev/null || true
  rest=$(timeout "$COMMAND_SECONDS" cat <&3 | wc -l)
  exec 3<&-
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal during the report: exit $status"
  [ "$first" = $((before + 1)) ] || fail "SIG$signal during the report: first number '$first', not $((before + 1))"
  [ $((rest + 1)) -eq "$SIGNALLED_NOTES" ] ||
    fail "SIG$signal during the report: $((rest + 1)) numbers printed for $SIGNALLED_NOTES notes"
  [ ! -s "$work/err" ] || fail "SIG$signal during the report: stderr: $(head -3 "$work/err" | tr '\n' ';')"
  [ "$(count)" -eq $((before + SIGNALLED_NOTES)) ] || fail "SIG$signal during the report: $(count) notes stored"
done

# How long an add lives here, so that the kills fall anywhere in its life.
notes_json killed "$KILLED_NOTES" >"$work/killed.json"
started=$(date +%s%N)
q "$folder" notes add "$work/killed.json" >/dev/null
lifetime_ms=$((($(date +%s%N) - started) / 1000000 + 1))

journals=0
for k in $(seq "$KILLS"); do
  before=$(count)
  delay_ms=$((RANDOM % lifetime_ms + 1))
  # --foreground: timeout waits for the add to be gone (by default it kills
  # itself with its process group, and the add may outlive it a moment).
  timeout --foreground -s KILL "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))" \
    "$cli" --folder "$folder" notes add "$NOTE_YEAR" "$work/killed.json" >"$work/out" 2>/dev/null || true
  if [ -e "$journal" ]; then
    journals=$((journals + 1))
    touch "$work/journal_seen"
  fi
  # Half the time verify puts the archive back, half the time the next add.
  if [ $((k % 2)) -eq 0 ]; then
    q "$folder" notes add - <<<'[{"NumNota":"dopo"}]' >"$work/next" || fail "kill $k: the next add failed"
    after=$(($(count) - 1))
    [ "$(cat "$work/next")" = "$((after + 1))" ] || fail "kill $k: the next add printed $(cat "$work/next")"
  else
    timeout "$COMMAND_SECONDS" "$cli" --folder "$folder" verify >"$work/verify" || true
    after=$(count)
    if [ -e "$work/journal_seen" ] && ! grep -qF "$(basename "$journal")" "$work/verify"; then
      fail "kill $k: verify does not tell the journal it found: $(head -3 "$work/verify" | tr '\n' ';')"
    fi
  fi
  rm -f "$work/journal_seen"
  if [ -s "$work/out" ]; then
    [ "$after" -eq $((before + KILLED_NOTES)) ] ||
      fail "kill $k: the add printed $(line_count "$work/out") numbers, but $((after - before)) notes stayed"
  elif [ "$after" -ne "$before" ] && [ "$after" -ne $((before + KILLED_NOTES)) ]; then
    fail "kill $k: $((after - before)) of the killed add's $KILLED_NOTES notes stayed"
  fi
  whole_records "$archive" notes || fail "kill $k: not whole records"
  [ ! -e "$journal" ] || fail "kill $k: the journal is still there: $(head -3 "$work/verify" 2>/dev/null | tr '\n' ';')"
done
echo "$KILLS kills within an add's ${lifetime_ms} ms: $journals left a journal"

findings=$(verify_findings "$folder")
[ -z "$findings" ] || fail "verify $findings"

finish_cases
