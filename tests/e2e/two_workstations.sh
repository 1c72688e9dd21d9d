#!/usr/bin/env bash
# Two workstations on one shared data folder, as an office runs them: two
# instances of the program (two processes, under one window manager) started
# with --folder on the same folder, each saving expense notes and employee
# sheets from its windows in turn, while quarvesto-cli adds notes from a third
# process. Every note and sheet a workstation reported saved, and every note
# the command line reported added, is in the archives once and whole.
#
# usage: two_workstations.sh PROGRAM_FOLDER QUARVESTO_CLI
set -euo pipefail

readonly SESSION=two_workstations
source "$(dirname "$0")/session.sh" "$@"

readonly ROUNDS=2
readonly CLI_NOTES=20
data=$work/dati
declare -A pid_of launcher_of notes_of employees_of

start_workstation() {
  begin "starting workstation $1 on $data"
  "$program_source/Quarvesto" --folder "$data" >"$work/program_$1.log" 2>&1 &
  pid_of[$1]=$!
  window_pid=${pid_of[$1]}
  log_in
  launcher_of[$1]=$launcher
}

# A note of workstation $1, round $2: a new note, its employee named after both.
save_note() {
  local notes=${notes_of[$1]}
  window_pid=${pid_of[$1]}
  focus_window "$notes"
  # Ctrl+N proposes the number and goes to the departure date; Enter twice
  # reaches the office, then the employee and the fields after it.
  xdotool key ctrl+n Return Return ctrl+a
  xdotool type --delay 5 'Ufficio condiviso'
  local value
  for value in "Postazione $1 nota $2" 3330000000 IT60X0542811101000000123456 RSSMRA80A01H501U; do
    xdotool key Return ctrl+a
    xdotool type --delay 5 "$value"
  done
  xdotool key ctrl+s
  answer_box Informazione "$notes"
}

# A sheet of workstation $1, round $2: a new sheet, typed from the keyboard.
save_sheet() {
  local employees=${employees_of[$1]}
  window_pid=${pid_of[$1]}
  focus_window "$employees"
  xdotool key ctrl+n
  local value
  for value in "Postazione $1 scheda $2" m '' '' '' '' '' '' '' '' '' '' '' '' '' '' 3470000000 Impiegato Amministrazione; do
    if [ -n "$value" ]; then xdotool type --delay 5 "$value"; fi
    xdotool key Return
  done
  xdotool key ctrl+s
  answer_box Informazione "$employees"
}

# The command line's notes, one add each, while the workstations save theirs;
# each one reported goes to $work/cli_added.
# Leaves window $1, captioned REGEX $2, of the workstation in window_pid by
# its "Esci"; launcher is then that workstation's launcher, raised.
back_to_launcher() {
  focus_window "$1"
  click "$2" Esci
  launcher=$(wait_window "$LAUNCHER")
  focus_window "$launcher"
}

add_from_the_command_line() {
  local n
  for ((n = 1; n <= CLI_NOTES; n++)); do
    printf '[{"NumNota": "%d", "Data": "16/12/%s", "Dipendente": "Riga di comando nota %d"}]\n' \
      "$n" "$year" "$n" >"$work/cli_$n.json"
    if "$cli" --folder "$data" notes add "$year" "$work/cli_$n.json" >/dev/null 2>>"$work/cli.log"; then
      echo "RIGA DI COMANDO NOTA $n" >>"$work/cli_added"
    fi
    sleep 0.2
  done
}

# The employee of every record of an archive, in capitals, one a line.
stored_names() {
  "$cli" --folder "$data" "$@" --json | grep -o '"Dipendente":"[^"]*"' | cut -d '"' -f 4 | tr '[:lower:]' '[:upper:]'
}

# Each name of the file EXPECTED once among the names in FOUND, and no other.
same_names() {
  local missing
  missing=$(sort "$1" | comm -3 - <(sort "$2"))
  [ -z "$missing" ] && return 0
  say "expected once each, found otherwise: $(paste -sd ';' <<<"$missing")"
  return 1
}

start_display
mkdir "$data"
start_workstation A
start_workstation B

begin "1. both open this year's expense notes; the command line adds notes meanwhile"
for w in A B; do
  window_pid=${pid_of[$w]}
  launcher=${launcher_of[$w]}
  # The windows of both lie maximised on each other: a click goes to the one on top.
  focus_window "$launcher"
  open_notes
  notes_of[$w]=$notes
done
add_from_the_command_line &
cli_pid=$!
: >"$work/saved_notes"
for ((round = 1; round <= ROUNDS; round++)); do
  for w in A B; do
    save_note "$w" "$round"
    echo "POSTAZIONE $w NOTA $round" >>"$work/saved_notes"
  done
done
wait "$cli_pid"

begin "2. both leave the notes and open the employee register"
for w in A B; do
  window_pid=${pid_of[$w]}
  back_to_launcher "${notes_of[$w]}" "$NOTES"
  click "$LAUNCHER" 'ARCHIVIO DIPENDENTI'
  employees_of[$w]=$(wait_window "$EMPLOYEES")
done
: >"$work/saved_sheets"
for ((round = 1; round <= ROUNDS; round++)); do
  for w in A B; do
    save_sheet "$w" "$round"
    echo "POSTAZIONE $w SCHEDA $round" >>"$work/saved_sheets"
  done
done

begin "3. both quit"
for w in A B; do
  window_pid=${pid_of[$w]}
  back_to_launcher "${employees_of[$w]}" "$EMPLOYEES"
  click "$LAUNCHER" Esci
done
for w in A B; do wait "${pid_of[$w]}"; done
window_pid=""

begin "4. every note and sheet reported is in the archives once and whole"
cat "$work/saved_notes" "$work/cli_added" >"$work/expected_notes"
say "$(wc -l <"$work/saved_notes") notes saved from the windows, $(wc -l <"$work/cli_added") added by the command line, $(wc -l <"$work/saved_sheets") sheets saved"
stored_names notes list "$year" >"$work/stored_notes"
same_names "$work/expected_notes" "$work/stored_notes"
stored_names employees list >"$work/stored_sheets"
same_names "$work/saved_sheets" "$work/stored_sheets"
findings=$("$cli" --folder "$data" verify 2>&1) || true
if [ "$(tail -1 <<<"$findings")" != "nessun problema trovato" ]; then
  say "verify: $(paste -sd ';' <<<"$findings")"
  exit 1
fi
