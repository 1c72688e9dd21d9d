#!/usr/bin/env bash
# A real session, end to end: a copy of the program folder runs under Xvfb with
# openbox and is driven by keyboard and mouse through xdotool, finding what it
# clicks by its accessible name. It logs in, opens
# this year's expense notes, types an amount into a field reached with the mouse,
# has Save refused for the missing employee while the amount is still being
# typed, completes the note, saves it, and asks quarvesto-cli how the amount was
# stored: normalised, "5,50". It checks the note's IBAN in its check window and
# opens the help with F1. Then, with two more notes added by quarvesto-cli,
# it searches them with Ctrl+F, opens the second line with Enter, adds a letter
# to its tax code and saves it over that very note; exports the archive from the
# export window and compares the file with quarvesto-cli's export; and quits.
#
# usage: note_smoke.sh PROGRAM_FOLDER QUARVESTO_CLI
set -euo pipefail

readonly SESSION=note_smoke
source "$(dirname "$0")/session.sh" "$@"

readonly NOTE_SEARCH='^ Trova Note Spese in archivio$'
readonly EXPORT='^ Esporta archivio Note Spese in Microsoft Excel$'

start_session

begin "2. opening this year's expense notes from the launcher"
open_notes

begin "3b. a new note with its office; the amount typed after a mouse click; Save with no employee"
# Ctrl+N proposes the number and goes to the departure date; Enter twice
# reaches the office.
xdotool key ctrl+n Return Return
xdotool type --delay 10 'Ufficio prove'
click "$NOTES" 'Importo trasporto'
xdotool type --delay 20 '5,5'
# The amount fields keep the window's shortcuts for themselves, so Save is
# clicked; the picture takes no focus, and the amount is still being typed.
click "$NOTES" Salva

begin "3c. answering the warning about the missing employee"
answer_box Attenzione "$notes"

begin "3d. completing the employee's data and saving with Ctrl+S"
# The warning left the focus on the employee; Enter walks the fields that follow.
xdotool type --delay 10 'Mario Rossi'
xdotool key Return
xdotool type --delay 10 '3331234567'
xdotool key Return
xdotool type --delay 10 'it60x0542811101000000123456'
xdotool key Return
xdotool type --delay 10 'rssmra80a01h501u'
xdotool key ctrl+s
answer_box Informazione "$notes"

begin "4. the amount as stored, read with quarvesto-cli"
note=$("$cli" --folder "$work/Quarvesto" notes show "$year" 1)
if ! grep -qx 'Importo01: 5,50' <<<"$note"; then
  say "expected 'Importo01: 5,50'; the amounts stored: $(grep '^Importo0[1-6]: .' <<<"$note" | paste -sd ' ')"
  exit 1
fi

begin "4b. the IBAN's shield: its check window, Enter twice, the verdict"
click "$NOTES" "Controlla l'IBAN"
check=$(wait_window '^ Controllo IBAN$')
focus_window "$check"
# The first Enter goes from the field to "Controlla", the second presses it;
# a valid IBAN gets an information box, then the window closes.
xdotool key Return Return
answer_box Informazione "$notes"
wait_until window_gone "$check"

begin "4c. F1 opens the help window, Esc closes it"
xdotool key F1
help=$(wait_window "^ Guida all'utilizzo del software\$")
focus_window "$help"
xdotool key Escape
wait_until window_gone "$help"
focus_window "$notes"

begin "5a. two more notes for Verdi, added by quarvesto-cli while the program runs"
cat >"$work/verdi.json" <<EOF
[{"NumNota": "2", "Data": "02/03/$year", "Ufficio": "Ufficio prove", "Dipendente": "Verdi Anna",
  "TelCel": "3330000002", "Iban": "IT60X0542811101000000123456", "CodFisc": "VRDNNA80A41H501"},
 {"NumNota": "3", "Data": "03/03/$year", "Ufficio": "Ufficio prove", "Dipendente": "Verdi Luca",
  "TelCel": "3330000003", "Iban": "IT60X0542811101000000123456", "CodFisc": "VRDLCU80A01H501"}]
EOF
"$cli" --folder "$work/Quarvesto" notes add "$year" "$work/verdi.json" >/dev/null

begin "5b. Ctrl+F, 'verdi' as employee, 'Cerca' clicked"
xdotool key ctrl+f
search=$(wait_window "$NOTE_SEARCH")
focus_window "$search"
# From the note number, Enter walks to the employee.
xdotool key Return Return Return Return
xdotool type --delay 10 'verdi'
click "$NOTE_SEARCH" Cerca

begin "5c. the second line clicked and opened with Enter"
wait_until list_shown "$NOTE_SEARCH"
click_line "$NOTE_SEARCH" 2
xdotool key Return
wait_until no_window "$NOTE_SEARCH"
focus_window "$notes"

begin "5d. a letter added to the tax code of the note shown, saved with Ctrl+S"
click "$NOTES" 'Codice fiscale'
xdotool key End
xdotool type --delay 10 'z'
xdotool key ctrl+s
answer_box Informazione "$notes"
second=$("$cli" --folder "$work/Quarvesto" notes show "$year" 2)
third=$("$cli" --folder "$work/Quarvesto" notes show "$year" 3)
if ! grep -qx 'CodFisc: VRDLCU80A01H501Z' <<<"$third" || ! grep -qx 'CodFisc: VRDNNA80A41H501' <<<"$second"; then
  say "expected note 3 saved with VRDLCU80A01H501Z and note 2 untouched; stored: $(grep -h '^CodFisc' <<<"$second$third" | paste -sd ' ')"
  exit 1
fi
if [ "$("$cli" --folder "$work/Quarvesto" notes count "$year")" != 3 ]; then
  say "the save appended a note instead of updating the one opened"
  exit 1
fi

begin "6. Ctrl+E, the spreadsheet picture clicked, Yes to export, No to opening"
xdotool key ctrl+e
exporting=$(wait_window "$EXPORT")
focus_window "$exporting"
click "$EXPORT" 'Esporta in Excel (.xls)'
# Two questions with the same caption, one after the other: Enter answers the
# first Yes, Esc the second No.
first=$(wait_window '^Conferma$')
focus_window "$first"
xdotool key Return
wait_until window_gone "$first"
second=$(wait_window '^Conferma$')
focus_window "$second"
xdotool key Escape
wait_until no_window '^Conferma$'
focus_window "$exporting"
xdotool key Escape
wait_until no_window "$EXPORT"
focus_window "$notes"
"$cli" --folder "$work/Quarvesto" notes export "$year" --out "$work/expected.xls"
if ! cmp "$work/Quarvesto/Note_Spese.xls" "$work/expected.xls"; then
  say "Note_Spese.xls differs from quarvesto-cli notes export"
  exit 1
fi

begin "7. leaving to the launcher and quitting"
quit_from "$NOTES"
