#!/usr/bin/env bash
# A real session with the keyboard alone, as someone who cannot use a mouse
# works: under Xvfb with openbox, driven by xdotool's keys and typing, never its
# mouse. It logs in, opens this year's expense notes through the year menu,
# fills a note with an amount and saves it with Ctrl+S; opens the employee
# register from the launcher, fills a sheet and saves it; searches the sheet
# with Ctrl+F and opens the line found; opens the print preview of the note and
# closes it; leaves the windows and ends the program with Ctrl+Q. After each
# step a window of the program is active and what has the keyboard is shown
# and has a name, as the accessibility tree tells a screen reader. At the end
# quarvesto-cli must find the note and the sheet with what was typed.
#
# usage: keyboard_only.sh PROGRAM_FOLDER QUARVESTO_CLI
set -euo pipefail

readonly SESSION=keyboard_only
source "$(dirname "$0")/session.sh" "$@"

readonly EMPLOYEE_SEARCH='^ Trova schede dipendenti in archivio$'
readonly PREVIEW='^Anteprima di stampa: Nota Spese$'
# The note from the departure date on, in the order Enter walks it; an empty
# value is passed over.
readonly NOTE=('' '' 'Ufficio tastiera' 'Neri Paolo' 3351112233 it60x0542811101000000123456
  nrepla75c12f205x '' '12,5')
readonly STORED_NOTE=('Ufficio: Ufficio tastiera' 'Dipendente: Neri Paolo' 'TelCel: 3351112233'
  'Iban: IT60X0542811101000000123456' 'CodFisc: NREPLA75C12F205X' 'Importo01: 12,50')
readonly SHEET=('Neri Paolo' m 03/03/1975 Italiana Milano '' '' '' '' nrepla75c12f205x '' '' '' ''
  '' '' 3351112233 Tecnico Officina)
readonly STORED_SHEET=('Dipendente: Neri Paolo' 'Sesso: M' 'CodFisc: NREPLA75C12F205X' 'Cel: 3351112233'
  'Qualifica: Tecnico' 'Reparto: Officina')

# Says what has the keyboard, once a window of the program is active and its
# focused control is shown and has a name.
focus_seen() {
  local focus
  focus=$(atspi focus) || return 1
  say "  the keyboard is on $focus"
}

# Presses KEY until the focus, as focus_seen tells it, matches REGEX.
press_until() {
  local focus
  for _ in $(seq 40); do
    focus=$(atspi focus) || return 1
    [[ $focus =~ $2 ]] && return 0
    xdotool key "$1"
  done
  say "$1 never brings the focus to /$2/; it is on $focus"
  return 1
}

# Types VALUES... into the fields Enter walks, from the one with the focus.
type_fields() {
  local value
  for value in "$@"; do
    if [ -n "$value" ]; then xdotool type --delay 10 "$value"; fi
    xdotool key Return
  done
}

start_session
focus_seen

begin "1. the notes archive through the year menu, reached with Tab"
press_until Tab "'GESTIONE NOTE SPESE'\$"
xdotool key Return
focus_window "$(wait_window '^ Quarvesto - Gestione Note Spese$')"
focus_seen
# The current year is proposed; Enter goes on to "Apri", Enter again presses it.
xdotool key Return Return
notes=$(wait_window "$NOTES")
focus_window "$notes"
focus_seen

begin "2. a new note filled from the keyboard and saved with Ctrl+S"
# Ctrl+N proposes the number and goes to the departure date.
xdotool key ctrl+n
type_fields "${NOTE[@]}"
focus_seen
xdotool key ctrl+s
answer_box Informazione "$notes"
focus_seen

begin "3. back to the launcher with Ctrl+Q, the employee register reached with Tab"
xdotool key ctrl+q
launcher=$(wait_window "$LAUNCHER")
focus_window "$launcher"
press_until Tab "'ARCHIVIO DIPENDENTI'\$"
xdotool key Return
employees=$(wait_window "$EMPLOYEES")
focus_window "$employees"
focus_seen

begin "4. a sheet filled from the keyboard and saved with Ctrl+S"
type_fields "${SHEET[@]}"
xdotool key ctrl+s
answer_box Informazione "$employees"
focus_seen

begin "5. a new sheet, then Ctrl+F, the name, Tab to 'Cerca', the line found opened with Space and Enter"
xdotool key ctrl+n
focus_seen
xdotool key ctrl+f
search=$(wait_window "$EMPLOYEE_SEARCH")
focus_window "$search"
focus_seen
xdotool type --delay 10 'neri'
press_until Tab "'Cerca'\$"
xdotool key Return
wait_until list_shown "$EMPLOYEE_SEARCH"
focus_seen
press_until shift+Tab "list item 'Neri Paolo "
# Tab brings the list its current line unselected, and Enter opens only a
# selected one: Space selects it.
xdotool key space Return
wait_until no_window "$EMPLOYEE_SEARCH"
focus_window "$employees"
focus_seen

begin "6. Ctrl+Q to the launcher, the notes again, the saved note's print preview with Ctrl+Shift+P"
xdotool key ctrl+q
launcher=$(wait_window "$LAUNCHER")
focus_window "$launcher"
focus_seen
press_until Tab "'GESTIONE NOTE SPESE'\$"
xdotool key Return
focus_window "$(wait_window '^ Quarvesto - Gestione Note Spese$')"
xdotool key Return Return
notes=$(wait_window "$NOTES")
focus_window "$notes"
xdotool key ctrl+Home
focus_seen
xdotool key ctrl+shift+p
asking=$(wait_window '^ Anteprima di stampa$')
focus_window "$asking"
focus_seen
xdotool key Return
preview=$(wait_window "$PREVIEW")
focus_window "$preview"
# The page of the preview takes the keyboard without a name: only the window
# is checked here.
xdotool key Escape
wait_until window_gone "$preview"
focus_window "$notes"
focus_seen

begin "7. Ctrl+Q back to the launcher, Ctrl+Q there ends the program"
xdotool key ctrl+q
launcher=$(wait_window "$LAUNCHER")
focus_window "$launcher"
focus_seen
xdotool key ctrl+q
wait_until program_ended
wait "$program_pid"
program_pid=""

begin "8. the note and the sheet as stored, read with quarvesto-cli"
holds_lines "$("$cli" --folder "$work/Quarvesto" notes show "$year" 1)" "${STORED_NOTE[@]}"
holds_lines "$("$cli" --folder "$work/Quarvesto" employees show 1)" "${STORED_SHEET[@]}"
