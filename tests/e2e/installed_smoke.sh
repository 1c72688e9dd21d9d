#!/usr/bin/env bash
# The program as its Debian package installs it, unpacked into a folder: the
# commands of usr/bin start it on a data folder. A --folder that does not
# exist gets its message and nothing is made. Started on the data folder of
# QUARVESTO_FOLDER, it logs in with the initial password (the folder receives
# a copy of the delivered password store), opens this year's expense notes and
# quits: the settings and the password store are in the data folder, and
# the program's own folder has received nothing.
#
# usage: installed_smoke.sh UNPACKED_ROOT/usr/bin UNPACKED_ROOT/usr/bin/quarvesto-cli
set -euo pipefail

readonly SESSION=installed_smoke
source "$(dirname "$0")/session.sh" "$@"

data=$work/dati
program_files=$(realpath "$program_source/../lib/quarvesto")
start_program() {
  begin "starting the installed program on QUARVESTO_FOLDER=$data"
  mkdir "$data"
  QUARVESTO_FOLDER=$data "$program_source/quarvesto" >"$work/program.log" 2>&1 &
  program_pid=$!
}

start_display
ls -A "$program_files" >"$work/program_files.before"

begin "1. a data folder that does not exist: its message, then the program ends"
"$program_source/quarvesto" --folder "$work/manca/dati" >"$work/missing.log" 2>&1 &
missing_pid=$!
box=$(wait_window '^Errore$')
focus_window "$box"
xdotool key Return
status=0
wait "$missing_pid" || status=$?
if [ "$status" -eq 0 ] || [ -e "$work/manca" ]; then
  say "expected a failing end and nothing made; exit $status, $(ls -A "$work")"
  exit 1
fi

start_program
log_in

begin "2. this year's expense notes opened and left"
open_notes
quit_from "$notes" "${NOTE_EXIT[@]}"

begin "3. what the data folder and the program's folder hold"
for stored in unins000.dll Quarvesto.ini; do
  if [ ! -f "$data/$stored" ]; then
    say "the data folder lacks $stored; it holds: $(ls -A "$data" | paste -sd ' ')"
    exit 1
  fi
done
if ! cmp -s "$data/unins000.dll" "$program_files/unins000.dll"; then
  say "the data folder's password store is not the delivered one"
  exit 1
fi
ls -A "$program_files" >"$work/program_files.after"
if ! cmp -s "$work/program_files.before" "$work/program_files.after"; then
  say "the program's folder changed: $(diff "$work/program_files.before" "$work/program_files.after" | paste -sd ' ')"
  exit 1
fi
