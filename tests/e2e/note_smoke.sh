#!/usr/bin/env bash
# A real session, end to end: a copy of the program folder runs under Xvfb with
# openbox and is driven by keyboard and mouse through xdotool. It logs in, opens
# this year's expense notes, types an amount into a field reached with the mouse,
# has Save refused for the missing employee while the amount is still being
# typed, completes the note, saves it, and asks quarvesto-cli how the amount was
# stored: normalised, "5,50". Then, with two more notes added by quarvesto-cli,
# it searches them with Ctrl+F, opens the second line with Enter, adds a letter
# to its tax code and saves it over that very note; exports the archive from the
# export window and compares the file with quarvesto-cli's export; and quits.
#
# usage: note_smoke.sh PROGRAM_FOLDER QUARVESTO_CLI
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM_FOLDER QUARVESTO_CLI" >&2
  exit 2
fi

# The whole session is bounded; timeout ends this script and everything it started.
if [ -z "${NOTE_SMOKE_BOUNDED:-}" ]; then
  NOTE_SMOKE_BOUNDED=1 exec timeout --kill-after=5 150 "$0" "$@"
fi

program_source=$1
cli=$2
year=$(date +%Y)

readonly SCREEN_SIZE=1366x768x24
# The positions below are in the window's own area (below openbox's title bar),
# read off screenshots of the maximised windows on SCREEN_SIZE with openbox's
# default theme, where that area is this large. The amount field is not among
# them: the note's form changes more often, so its place is found while running.
readonly WINDOW_AREA=1366x749
readonly LAUNCHER_NOTES_BUTTON=(877 576) # "GESTIONE NOTE SPESE"
readonly LAUNCHER_EXIT=(1324 717)        # imgEsci, bottom right
readonly NOTE_SAVE=(87 35)               # cmdSalva, second picture of the toolbar
readonly NOTE_EXIT=(1323 35)             # cmdEsci, top right
readonly NOTE_TAX_CODE=(1200 205)        # txtCodFisc
# In the dialogs' own areas, which have a fixed size.
readonly SEARCH_FIND=(785 626)           # btnCerca of the search window
readonly SEARCH_SECOND_LINE=(300 86)     # the second line of the results
readonly EXPORT_XLS=(755 44)             # cmdEsporta of the export window
# The background of the note field that has the focus, and nothing else in the window.
readonly FOCUS_COLOUR='#FFFF00'
# How long a window may take to appear, to get the keyboard or to go away.
readonly WAIT_SECONDS=15

work=$(mktemp -d "${TMPDIR:-/tmp}/note_smoke.XXXXXX")
step=preparing
xvfb_pid=""
wm_pid=""
program_pid=""

say() { echo "note_smoke: $*"; }
begin() {
  step=$1
  say "$step"
}

stop_process() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
}

finish() {
  local status=$?
  trap - EXIT
  if [ "$status" -ne 0 ]; then
    say "FAILED at step: $step (exit status $status)"
    if [ -n "${DISPLAY:-}" ] && import -window root "$work/failure.png" 2>/dev/null; then
      say "screenshot: $work/failure.png"
    fi
    say "program output: $work/program.log"
  fi
  stop_process "$program_pid"
  stop_process "$wm_pid"
  stop_process "$xvfb_pid"
  if [ "$status" -eq 0 ]; then rm -rf "$work"; fi
  exit "$status"
}
trap finish EXIT
trap 'exit 124' TERM INT

# Tries CONDITION... every tenth of a second until it holds, for at most WAIT_SECONDS.
wait_until() {
  local deadline=$((SECONDS + WAIT_SECONDS))
  while [ "$SECONDS" -lt "$deadline" ]; do
    "$@" && return 0
    sleep 0.1
  done
  say "still not true after ${WAIT_SECONDS}s: $*" >&2
  return 1
}

# Whether a visible window's caption matches REGEX; its id goes to `shown`.
# A search fails now and then on a window that goes away while it is looked
# at: it is simply tried again.
window_shown() {
  shown=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
  [ -n "$shown" ]
}

# The id of the visible window whose caption matches REGEX, once there is one.
wait_window() {
  wait_until window_shown "$1" && echo "$shown"
}

no_window() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
window_gone() { ! xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1"; }
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }
display_ready() { [ -s "$work/display" ]; }
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Gives WINDOW the keyboard and waits until it has it: keys typed before would go astray.
focus_window() {
  xdotool windowactivate "$1" 2>/dev/null || true
  wait_until is_active "$1"
}

# The positions are only right for the window area they were read from.
check_area() {
  local area
  area=$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x)
  if [ "$area" != "$WINDOW_AREA" ]; then
    say "the window's area is $area, the click positions are for $WINDOW_AREA" >&2
    return 1
  fi
}

# "X Y WIDTH HEIGHT" in WINDOW's own area of what has the focus colour: the field
# with the focus; "-1 -1 1 1" when there is none.
focus_box() {
  import -window "$1" png:- 2>/dev/null |
    convert png:- -fill black +opaque "$FOCUS_COLOUR" -trim -format '%X %Y %w %h' info: 2>/dev/null
}

# Whether WINDOW has a focus field that is not at box NOT and was found at the
# same place by the look before this one (kept in `box`): keys sent before have
# been dealt with.
focus_settled() {
  local previous=$box
  box=$(focus_box "$1") || box=""
  [ "${box%% *}" != "-1" ] && [ "$box" != "${2:-}" ] && [ "$box" = "$previous" ]
}

# Whether the search window shows its results: the list is white where the
# criteria page has its gradient.
list_shown() {
  [ "$(import -window "$1" png:- 2>/dev/null | convert png:- -crop 1x1+300+300 -format '%[hex:p{0,0}]' info: 2>/dev/null)" = FFFFFF ]
}

# Clicks WINDOW at X Y of its own area.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Answers the message box captioned CAPTION with Enter (its OK) and waits
# until WINDOW, under it, has the keyboard back.
answer_box() {
  local box
  box=$(wait_window "^$1\$")
  focus_window "$box"
  xdotool key Return
  wait_until no_window "^$1\$"
  focus_window "$2"
}

begin "starting Xvfb ($SCREEN_SIZE) and openbox"
unset QT_QPA_PLATFORM
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
Xvfb -displayfd 3 -screen 0 "$SCREEN_SIZE" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_until display_ready
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_until wm_ready

begin "starting the program copied into $work/Quarvesto"
mkdir "$work/Quarvesto"
cp "$program_source/Quarvesto" "$program_source/unins000.dll" "$work/Quarvesto/"
"$work/Quarvesto/Quarvesto" >"$work/program.log" 2>&1 &
program_pid=$!

begin "1. logging in"
login=$(wait_window '^ Quarvesto - Accesso al programma$')
focus_window "$login"
xdotool type --delay 20 QUARVESTO
xdotool key Return

begin "2. opening this year's expense notes from the launcher"
launcher=$(wait_window '^ Quarvesto$')
focus_window "$launcher"
check_area "$launcher"
click_at "$launcher" "${LAUNCHER_NOTES_BUTTON[@]}"
year_menu=$(wait_window '^ Quarvesto - Gestione Note Spese$')
focus_window "$year_menu"
# The current year is proposed; Enter goes on to "Apri", Enter again presses it.
xdotool key Return Return

begin "3a. finding txtImporto01: Enter walks to it from txtNumNota, then it has the focus colour"
notes=$(wait_window "^ Quarvesto - Archivio Note Spese anno $year\$")
focus_window "$notes"
check_area "$notes"
box=""
wait_until focus_settled "$notes"
number_box=$box
# Past txtData, txtDataPar, txtDataRie, txtUfficio, txtDipendente, txtTelCel,
# txtIban, txtCodFisc and txtDocumenti01, all sent at once.
xdotool key --delay 0 Return Return Return Return Return Return Return Return Return Return
box=""
wait_until focus_settled "$notes" "$number_box"
read -r x y w h <<<"$box"
amount=("$((x + w / 2))" "$((y + h / 2))")
say "txtImporto01 found at ${amount[*]}"

begin "3b. a new note with its office; the amount typed after a mouse click; Save with no employee"
# Enter leaves the amount; Ctrl+N proposes the number and goes to the
# departure date; Enter twice reaches the office.
xdotool key Return ctrl+n Return Return
xdotool type --delay 10 'Ufficio prove'
click_at "$notes" "${amount[@]}"
xdotool type --delay 20 '5,5'
# The amount fields keep the window's shortcuts for themselves, so Save is
# clicked; the picture takes no focus, and the amount is still being typed.
click_at "$notes" "${NOTE_SAVE[@]}"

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
search=$(wait_window '^ Trova Note Spese in archivio$')
focus_window "$search"
# From the note number, Enter walks to the employee.
xdotool key Return Return Return Return
xdotool type --delay 10 'verdi'
click_at "$search" "${SEARCH_FIND[@]}"

begin "5c. the second line clicked and opened with Enter"
wait_until list_shown "$search"
click_at "$search" "${SEARCH_SECOND_LINE[@]}"
xdotool key Return
wait_until no_window '^ Trova Note Spese in archivio$'
focus_window "$notes"

begin "5d. a letter added to the tax code of the note shown, saved with Ctrl+S"
click_at "$notes" "${NOTE_TAX_CODE[@]}"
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
exporting=$(wait_window '^ Esporta archivio Note Spese in Microsoft Excel$')
focus_window "$exporting"
click_at "$exporting" "${EXPORT_XLS[@]}"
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
wait_until no_window '^ Esporta archivio Note Spese in Microsoft Excel$'
focus_window "$notes"
"$cli" --folder "$work/Quarvesto" notes export "$year" --out "$work/expected.xls"
if ! cmp "$work/Quarvesto/Note_Spese.xls" "$work/expected.xls"; then
  say "Note_Spese.xls differs from quarvesto-cli notes export"
  exit 1
fi

begin "7. leaving to the launcher and quitting"
click_at "$notes" "${NOTE_EXIT[@]}"
launcher=$(wait_window '^ Quarvesto$')
focus_window "$launcher"
click_at "$launcher" "${LAUNCHER_EXIT[@]}"
wait_until program_ended
wait "$program_pid"
program_pid=""
say "passed"
