#!/usr/bin/env bash
# A real session with the employee register, end to end, under Xvfb with
# openbox, driven through xdotool: it logs in, opens the register from the
# launcher, types a sheet from the keyboard (Enter from field to field), saves
# it with Ctrl+S and answers the message box; checks with quarvesto-cli what was
# stored and that the placeholder portrait became the sheet's photo; opens the
# slide show and closes it with a click. Then, in a
# new expense note, the green arrow opens the employee search, the sheet is
# found, its line opened with Enter, and the note saved: quarvesto-cli must find
# the employee's name, mobile, IBAN and tax code in it.
#
# usage: employee_smoke.sh PROGRAM_FOLDER QUARVESTO_CLI
set -euo pipefail

readonly SESSION=employee_smoke
source "$(dirname "$0")/session.sh" "$@"

readonly EMPLOYEE_EXIT=(1146 59)  # cmdEsci of the employee window
readonly SLIDESHOW=(960 59)       # cmdSlideshow
readonly SCREEN_MIDDLE=(683 374)  # in the maximised slide show
readonly NOTE_EMPLOYEE=(844 169)  # btnDipendente, the green arrow
readonly PHOTO_SIZE=307x394       # the placeholder portrait

# What is typed into the sheet, field by field in the order Enter walks them;
# an empty value is passed over with Enter alone.
readonly SHEET=(
  'Bianchi Giulia' f 12/08/1985 Italiana Roma 'Via Nazionale 12' Bologna 40121 Italia
  bncgli85m52a944k Nubile '' '' '' '' '' 3471234567 Impiegata Amministrazione '' ''
  it60x0542811101000000123456
)
# What quarvesto-cli must find in the stored sheet: the input rules turned the
# sex, the tax code and the IBAN into capitals.
readonly STORED_SHEET=(
  'Dipendente: Bianchi Giulia' 'Sesso: F' 'CodFisc: BNCGLI85M52A944K' 'Cel: 3471234567'
  'Qualifica: Impiegata' 'Reparto: Amministrazione' 'Iban: IT60X0542811101000000123456'
)
# What the note must hold after the import.
readonly STORED_NOTE=(
  'Dipendente: Bianchi Giulia' 'TelCel: 3471234567' 'Iban: IT60X0542811101000000123456'
  'CodFisc: BNCGLI85M52A944K'
)

# Whether every line of EXPECTED... is a line of TEXT; says which are missing.
holds_lines() {
  local text=$1 missing=() line
  shift
  for line in "$@"; do
    grep -qxF "$line" <<<"$text" || missing+=("$line")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  say "missing: ${missing[*]}"
  return 1
}

start_session "$program_source"

begin "1. opening the employee register from the launcher"
click_at "$launcher" "${LAUNCHER_EMPLOYEES_BUTTON[@]}"
employees=$(wait_window '^ Quarvesto - Archivio Dipendenti$')
focus_window "$employees"
check_area "$employees"
# The window opens on a new sheet with the focus in the name.
box=""
wait_until focus_settled "$employees"

begin "2. a sheet typed from the keyboard, saved with Ctrl+S"
for value in "${SHEET[@]}"; do
  if [ -n "$value" ]; then xdotool type --delay 10 "$value"; fi
  xdotool key Return
done
xdotool key ctrl+s
answer_box Informazione "$employees"

begin "3. the sheet and its photo as stored"
holds_lines "$("$cli" --folder "$work/Quarvesto" employees show 1)" "${STORED_SHEET[@]}"
photo=$work/Quarvesto/Anagrafica/Scheda_Dipendente_1.jpg
if [ "$(identify -format '%wx%h' "$photo" 2>/dev/null)" != "$PHOTO_SIZE" ]; then
  say "expected $photo of $PHOTO_SIZE, found: $(identify "$photo" 2>&1)"
  exit 1
fi

begin "3b. the slide show opens and a click closes it"
click_at "$employees" "${SLIDESHOW[@]}"
show=$(wait_window '^ Slide show foto dipendenti$')
focus_window "$show"
click_at "$show" "${SCREEN_MIDDLE[@]}"
wait_until window_gone "$show"
focus_window "$employees"

begin "4. back to the launcher, a new expense note"
click_at "$employees" "${EMPLOYEE_EXIT[@]}"
launcher=$(wait_window '^ Quarvesto$')
focus_window "$launcher"
open_notes
box=""
wait_until focus_settled "$notes"
# Ctrl+N proposes the number and goes to the departure date; Enter twice reaches the office.
xdotool key ctrl+n Return Return
xdotool type --delay 10 'Ufficio prove'

begin "5. the green arrow, 'bianchi' as name, 'Cerca' clicked, the line opened with Enter"
click_at "$notes" "${NOTE_EMPLOYEE[@]}"
search=$(wait_window '^ Trova schede dipendenti in archivio$')
focus_window "$search"
xdotool type --delay 10 'bianchi'
click_at "$search" "${SEARCH_FIND[@]}"
wait_until list_shown "$search"
click_at "$search" "${SEARCH_FIRST_LINE[@]}"
xdotool key Return
wait_until no_window '^ Trova schede dipendenti in archivio$'
focus_window "$notes"

begin "6. the note saved with Ctrl+S holds the employee's data"
xdotool key ctrl+s
answer_box Informazione "$notes"
holds_lines "$("$cli" --folder "$work/Quarvesto" notes show "$year" 1)" "${STORED_NOTE[@]}"

begin "7. leaving to the launcher and quitting"
quit_from "$notes" "${NOTE_EXIT[@]}"
