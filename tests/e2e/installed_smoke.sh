#!/usr/bin/env bash
# The program as its Debian package installs it, unpacked into a folder: the
# commands of usr/bin start it on a data folder. A --folder that does not
# exist gets its message and nothing is made. Started on the data folder of
# QUARVESTO_FOLDER, it logs in with the initial password (the folder receives
# a copy of the delivered password store), opens this year's expense notes and
# quits: the password store is in the data folder, no settings file (no
# setting changed), and the program's own folder has received nothing. Its window carries the icon
# and the class of the menu entry.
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
begin "1b. the window tied to the menu entry, with the program's icon"
login=$(wait_window '^ Quarvesto - Accesso al programma$')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$program_source/../share/applications/it.quarvesto.Quarvesto.desktop")
window_class=$(xprop -id "$login" WM_CLASS | sed 's/.*= "[^"]*", "\([^"]*\)"/\1/')
if [ -z "$entry_class" ] || [ "$entry_class" != "$window_class" ]; then
  say "the menu entry's StartupWMClass is '$entry_class', the window's class '$window_class'"
  exit 1
fi
icon=$(xprop -id "$login" -len 8 _NET_WM_ICON)
if [[ $icon != *"Icon ("* ]]; then
  say "the window has no icon: $icon"
  exit 1
fi
log_in

begin "2. this year's expense notes opened and left"
open_notes
# The files the program has loaded by now (libraries, plugins, translations,
# fonts), in $QUARVESTO_LOADED_FILES when set: the package's check tells
# whether each comes from a package it declares.
awk '$6 ~ /^\// { print $6 }' "/proc/$program_pid/maps" | sort -u >"${QUARVESTO_LOADED_FILES:-$work/loaded}"
quit_from "$NOTES"

begin "3. what the data folder and the program's folder hold"
# No setting changed, so no settings file was written.
if [ "$(ls -A "$data" | paste -sd ' ')" != unins000.dll ]; then
  say "the data folder should hold the password store alone; it holds: $(ls -A "$data" | paste -sd ' ')"
  exit 1
fi
if ! cmp -s "$data/unins000.dll" "$program_files/unins000.dll"; then
  say "the data folder's password store is not the delivered one"
  exit 1
fi
ls -A "$program_files" >"$work/program_files.after"
if ! cmp -s "$work/program_files.before" "$work/program_files.after"; then
  say "the program's folder changed: $(diff "$work/program_files.before" "$work/program_files.after" | paste -sd ' ')"
  exit 1
fi
