#!/usr/bin/env bash
# Inputs that are not plain files are never waited for. An employee photo that
# is a pipe (or a link to one) prints the placeholder portrait at once; the
# input of add that is a pipe nobody writes to is read as empty instead of
# waiting for a writer.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

folder=$work/folder
mkdir -p "$folder/Anagrafica"
printf '[{"Dipendente":"Rossi Mario"},{"Dipendente":"Bianchi Anna"}]' | q "$folder" employees add - >/dev/null
mkfifo "$work/fifo"

# A photo that is a pipe, and one that is a link to it.
mkfifo "$folder/Anagrafica/Scheda_Dipendente_1.jpg"
ln -s ../../fifo "$folder/Anagrafica/Scheda_Dipendente_2.jpg"
for n in 1 2; do
  name="employee pdf $n, its photo a pipe"
  status=0
  q "$folder" employees pdf "$n" --out "$work/scheda_$n.pdf" 2>"$work/err" || status=$?
  why=$(abnormal_end "$status")
  if [ "$status" -ne 0 ]; then
    fail "$name: exit $status ${why}: $(head -1 "$work/err")"
  elif [ "$(head -c 5 "$work/scheda_$n.pdf")" != "%PDF-" ]; then
    fail "$name: no PDF written"
  fi
done
if [ ! -p "$folder/Anagrafica/Scheda_Dipendente_1.jpg" ] || [ ! -p "$work/fifo" ]; then fail "a photo pipe was replaced"; fi

name="add from a pipe nobody writes to"
cp "$folder/${ARCHIVE_FILE[employees]}" "$work/before"
status=0
q "$folder" employees add "$work/fifo" >"$work/out" 2>"$work/err" || status=$?
why=$(abnormal_end "$status")
if [ "$status" -ne 2 ]; then fail "$name: exit $status, not 2 ${why}: $(head -1 "$work/err")"; fi
[ ! -s "$work/out" ] || fail "$name: printed numbers"
cmp -s "$work/before" "$folder/${ARCHIVE_FILE[employees]}" || fail "$name: the archive changed"

finish_cases
