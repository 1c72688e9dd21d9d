#!/usr/bin/env bash
# Two colleagues, two Unix users of one group with Debian's umask 022, on one
# data folder that the group owns (2770), as an office shares one: the first
# adds notes and employees and exports from the command line; the second, in
# the program's windows, saves the first one's note, leaves the note window
# (which stores the office in the settings) and quits; then each adds and
# exports again from the command line. Nobody is refused, and every file and
# folder the program made there is the group's, readable and writable by it.
# Run as root: the users and their group are made for the session and removed
# after it.
#
# usage: two_users.sh PROGRAM_FOLDER QUARVESTO_CLI
#   PROGRAM_FOLDER holds Quarvesto, or the package's quarvesto command
set -euo pipefail

readonly SESSION=two_users
source "$(dirname "$0")/session.sh" "$@"

if [ "$(id -u)" -ne 0 ]; then
  say "needs root, to make the two users"
  exit 1
fi
tag=$$
group=qvufficio$tag
first=qvanna$tag
second=qvbruno$tag
groupadd "$group"
useradd --no-create-home --no-user-group --gid "$group" --shell /bin/sh "$first"
useradd --no-create-home --no-user-group --gid "$group" --shell /bin/sh "$second"
clean_up() {
  userdel "$first" 2>/dev/null || true
  userdel "$second" 2>/dev/null || true
  groupdel "$group" 2>/dev/null || true
}

# Everyone may pass through the session's folder; the data folder is the group's.
chmod 755 "$work"
data=$work/dati
mkdir "$data"
chgrp "$group" "$data"
chmod 2770 "$data"
program=$program_source/Quarvesto
[ -x "$program" ] || program=$program_source/quarvesto

# Runs the command line as user $1, with umask 022.
as_user() {
  local user=$1
  shift
  runuser -u "$user" -- sh -c 'umask 022; exec "$@"' sh "$cli" --folder "$data" "$@"
}
add_note() {
  printf '[{"NumNota": "%s", "Data": "16/12/%s", "Ufficio": "Sede di %s", "Dipendente": "%s", "TelCel": "3330000000",
    "Iban": "IT60X0542811101000000123456", "CodFisc": "RSSMRA80A01H501U"}]\n' \
    "$2" "$year" "$1" "$1" | as_user "$1" notes add "$year" - >/dev/null
}
commands_of() {
  begin "$1 adds a note and an employee and exports the notes"
  add_note "$1" "$2" || { say "$1 could not add a note"; exit 1; }
  echo "[{\"Dipendente\": \"Dipendente di $1\"}]" | as_user "$1" employees add - >/dev/null ||
    { say "$1 could not add an employee"; exit 1; }
  as_user "$1" notes export "$year" --out "$data/Note_Spese.xls" >/dev/null ||
    { say "$1 could not export"; exit 1; }
}

# The second one's home, where the buses and the program run as that user.
home=$work/casa_$second
mkdir -p "$home/runtime"
chown -R "$second:$group" "$home"
chmod 700 "$home/runtime"
as_program_user=(runuser -u "$second" -- env HOME="$home" XDG_RUNTIME_DIR="$home/runtime")
start_display
commands_of "$first" 1

begin "$second, in the windows, saves the first note and leaves the note window"
"${as_program_user[@]}" sh -c 'umask 022; exec "$@"' sh "$program" --folder "$data" >"$work/program.log" 2>&1 &
program_pid=$!
# runuser's child is the program: its windows tell its process.
window_pid=""
window_pid=$(xdotool getwindowpid "$(wait_window '^ Quarvesto - Accesso al programma$')")
log_in
open_notes
xdotool key ctrl+Home
xdotool key ctrl+s
answer_box Informazione "$notes"
quit_from "$NOTES"

commands_of "$second" 2
commands_of "$first" 3

begin "what the folder holds: the group's, with group read and write"
notes=$(as_user "$second" notes list "$year" | wc -l)
[ "$notes" -eq 3 ] || { say "expected 3 notes, found $notes"; exit 1; }
office=$(sed -n 's/^Ufficio Emittente=//p' "$data/Quarvesto.ini")
[ "$office" = "Sede di $first" ] || { say "the settings hold the office '$office'"; exit 1; }
wrong=$(find "$data" -mindepth 1 \( ! -group "$group" -o ! -perm -g=rw -o \( -type d ! -perm -g+s \) \) \
  -printf '%M %g %p\n')
if [ -n "$wrong" ]; then
  say "not the group's to write: $wrong"
  exit 1
fi
say "passed: $(find "$data" -mindepth 1 -printf '%M %u:%g %f\n' | sort -k3 | paste -sd ';')"
