#!/usr/bin/env bash
# A real session with the employee register, end to end, under Xvfb with
# openbox, driven through xdotool: it logs in, opens the register from the
# launcher, types a sheet from the keyboard (Enter from field to field), saves
# it with Ctrl+S and answers the message box; checks with quarvesto-cli what was
# stored and that the placeholder portrait became the sheet's photo; opens the
# slide show and closes it with a click. A phone photo (8000 x 6000 pixels
# stored on its side, with the EXIF orientation that turns it upright) is loaded
# with "Carica foto" through the file chooser and saved: it must be stored whole
# and upright, 6000 x 8000. Then, in a new expense note, the green arrow opens
# the employee search; among the lines found one is longer than the last, and
# the list must scroll sideways to its very end; the sheet's line is opened with
# Enter, and the note saved: quarvesto-cli must find the employee's name,
# mobile, IBAN and tax code in it.
#
# usage: employee_smoke.sh PROGRAM_FOLDER QUARVESTO_CLI
set -euo pipefail

readonly SESSION=employee_smoke
source "$(dirname "$0")/session.sh" "$@"

readonly EMPLOYEE_SEARCH='^ Trova schede dipendenti in archivio$'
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

# A phone photo at FILE: 8000 x 6000 pixels, red on the left, blue on the
# right, with EXIF orientation 6 (turned a quarter clockwise it stands upright:
# 6000 x 8000, red on top).
make_phone_photo() {
  local plain=$work/plain.jpg
  convert -size 4000x6000 xc:red -size 4000x6000 xc:blue +append "$plain"
  {
    head -c 2 "$plain"
    printf '\xff\xe1\x00\x22Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08\x00\x01'
    printf '\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00\x00\x00\x00\x00'
    tail -c +3 "$plain"
  } >"$1"
}

# The red and blue of FILE's pixel X Y, 0 to 255 each.
red_blue() { convert "$1" -format "%[fx:round(255*p{$2,$3}.r)] %[fx:round(255*p{$2,$3}.b)]" info:; }

# The mean brightness, 0 to 1, of the screen's area X Y WIDTH HEIGHT: 1 is all white.
brightness() {
  import -window root png:- 2>/dev/null | convert png:- -crop "${3}x${4}+$1+$2" -colorspace Gray -format '%[fx:mean]' info:
}

start_session

begin "1. opening the employee register from the launcher"
click "$LAUNCHER" 'ARCHIVIO DIPENDENTI'
employees=$(wait_window "$EMPLOYEES")
focus_window "$employees"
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
click "$EMPLOYEES" 'Slide show'
show=$(wait_window '^ Slide show foto dipendenti$')
focus_window "$show"
eval "$(xdotool getwindowgeometry --shell "$show")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 1
wait_until window_gone "$show"
focus_window "$employees"

begin "3c. a phone photo loaded with 'Carica foto', saved with Ctrl+S, stored upright and whole"
make_phone_photo "$work/telefono.jpg"
click "$EMPLOYEES" 'Carica foto'
chooser=$(wait_window '^Selezionare un file di immagine in formato Jpeg o Bitmap\.$')
focus_window "$chooser"
xdotool type --delay 10 "$work/telefono.jpg"
xdotool key Return
wait_until window_gone "$chooser"
focus_window "$employees"
xdotool key ctrl+s
answer_box Informazione "$employees"
size=$(identify -format '%wx%h' "$photo" 2>&1)
top=$(red_blue "$photo" 3000 200)
bottom=$(red_blue "$photo" 3000 7800)
say "stored photo: $size, red and blue at the top: $top, at the bottom: $bottom"
[ "$size" = 6000x8000 ] && [ "${top%% *}" -gt 200 ] && [ "${top##* }" -lt 60 ] &&
  [ "${bottom%% *}" -lt 60 ] && [ "${bottom##* }" -gt 200 ]

begin "4. back to the launcher, a new expense note"
click "$EMPLOYEES" Esci
launcher=$(wait_window "$LAUNCHER")
focus_window "$launcher"
open_notes
box=""
wait_until focus_settled "$notes"
# Ctrl+N proposes the number and goes to the departure date; Enter twice reaches the office.
xdotool key ctrl+n Return Return
xdotool type --delay 10 'Ufficio prove'

begin "5. the green arrow, 'bianchi' as name, 'Cerca' clicked, the line opened with Enter"
# Two more Bianchi: the second line ends far to the right, after a stretch of
# blanks; the third, the last, is short.
"$cli" --folder "$work/Quarvesto" employees add - >/dev/null <<JSON
[{"Dipendente": "Bianchi Luca", "Disponibilita": "trasferte$(printf '%*s' 95 '')FINE RIGA WW"},
 {"Dipendente": "Bianchi Zeno", "Disponibilita": "Roma"}]
JSON
click "$NOTES" "Importa dall'archivio dei dipendenti"
search=$(wait_window "$EMPLOYEE_SEARCH")
focus_window "$search"
xdotool type --delay 10 'bianchi'
click "$EMPLOYEE_SEARCH" Cerca
wait_until list_shown "$EMPLOYEE_SEARCH"

begin "5b. the list scrolled sideways to its end shows the end of the long line"
# The list's scroll bar is not in the accessibility tree: its trough is
# clicked at the bottom of the list, near its right end, past the arrow.
list=$(control_at "$EMPLOYEE_SEARCH" 'Riepilogo schede dipendenti in archivio' --role list --box)
read -r x y w h <<<"$list"
for _ in $(seq 12); do xdotool mousemove $((x + w - 30)) $((y + h - 6)) click 1; done
sleep 0.3
# Scrolled to its end, the long line shows only its blanks and then its end.
line=$(atspi row "$EMPLOYEE_SEARCH" 2 --box)
read -r x y w h <<<"$line"
blanks=$(brightness $((x + 20)) "$y" $((w / 2 - 20)) "$h")
# The list's last 30 pixels are its own scroll bar and the margin.
end=$(brightness $((x + w * 17 / 20)) "$y" $((w * 3 / 20 - 30)) "$h")
say "second line scrolled to its end: brightness $blanks on the left, $end on the right"
awk -v blanks="$blanks" -v end="$end" 'BEGIN { exit !(blanks > 0.99 && end < 0.9) }'
click_line "$EMPLOYEE_SEARCH" 1
xdotool key Return
wait_until no_window "$EMPLOYEE_SEARCH"
focus_window "$notes"

begin "6. the note saved with Ctrl+S holds the employee's data"
xdotool key ctrl+s
answer_box Informazione "$notes"
holds_lines "$("$cli" --folder "$work/Quarvesto" notes show "$year" 1)" "${STORED_NOTE[@]}"

begin "7. leaving to the launcher and quitting"
quit_from "$NOTES"
