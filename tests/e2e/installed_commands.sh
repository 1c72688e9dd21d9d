#!/usr/bin/env bash
# The commands of the Debian package, unpacked into a folder, choosing their
# data folder: /etc/default/quarvesto (the unpacked one, which the commands
# read beside their usr/bin) is read as KEY=VALUE lines and never run, blanks
# and quotes in a value are kept as an administrator means them, a malformed
# line is named; ~/Quarvesto is made private (0700) whatever the umask; without
# HOME nothing is made; --help and --version make nothing.
#
# usage: installed_commands.sh UNPACKED_ROOT
set -euo pipefail

root=$1
cli=$root/usr/bin/quarvesto-cli
defaults=$root/etc/default/quarvesto
work=$(mktemp -d "${TMPDIR:-/tmp}/installed_commands.XXXXXX")
trap 'rm -rf "$work"' EXIT
umask 022
fail() {
  echo "installed_commands: $*" >&2
  exit 1
}
note='[{"NumNota": "1", "Data": "16/12/2026", "Dipendente": "Rossi Mario"}]'
add_note() { echo "$note" | "$cli" notes add 2026 - >/dev/null; }
shipped=$(cat "$defaults")

# A value as the commented example writes it, with a blank and an accent;
# in double quotes, in single quotes; beside other keys, comments and blanks.
for line in "QUARVESTO_FOLDER=$work/Contabilità 2026" "QUARVESTO_FOLDER=\"$work/Contabilità 2026\"" \
  "  QUARVESTO_FOLDER='$work/Contabilità 2026'  "; do
  rm -rf "$work/Contabilità 2026"
  mkdir "$work/Contabilità 2026"
  printf '%s\nALTRO=1\n\n  # commento\n%s\n' "$shipped" "$line" >"$defaults"
  (unset QUARVESTO_FOLDER && HOME=$work/nessuna add_note) || fail "notes add with: $line"
  [ -f "$work/Contabilità 2026/2026.nsd" ] || fail "the note did not go to the folder of: $line"
done

# Nothing in the file runs; a line of another form stops the command and is named.
printf 'QUARVESTO_FOLDER=$(touch %s/eseguito)\n' "$work" >"$defaults"
(unset QUARVESTO_FOLDER && HOME=$work/nessuna "$cli" notes list 2026 >/dev/null 2>&1) || true
[ ! -e "$work/eseguito" ] || fail "a line of /etc/default/quarvesto was run"
printf '# commento\nQUARVESTO_FOLDER %s\n' "$work" >"$defaults"
status=0
message=$(unset QUARVESTO_FOLDER && HOME=$work/nessuna "$cli" notes list 2026 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] || fail "a malformed line gave exit $status"
[[ $message == *"riga 2: non è nella forma CHIAVE=VALORE"* ]] || fail "a malformed line gave: $message"
printf '%s\n' "$shipped" >"$defaults"

# ~/Quarvesto, made on first use, is its user's alone.
mkdir "$work/casa"
(unset QUARVESTO_FOLDER && HOME=$work/casa add_note) || fail "notes add in ~/Quarvesto"
[ "$(stat -c %a "$work/casa/Quarvesto")" = 700 ] ||
  fail "~/Quarvesto is $(stat -c %a "$work/casa/Quarvesto"), not 700"

# --help and --version make nothing; without HOME there is no folder to choose.
mkdir "$work/vuota"
for asked in --help --version; do
  (unset QUARVESTO_FOLDER && HOME=$work/vuota "$cli" "$asked" >/dev/null) || fail "quarvesto-cli $asked failed"
done
[ -z "$(ls -A "$work/vuota")" ] || fail "--help or --version made $(ls -A "$work/vuota")"
root_folder_before=$(ls -d /Quarvesto 2>/dev/null || true)
status=0
message=$(cd "$work/vuota" && unset QUARVESTO_FOLDER HOME && "$cli" notes list 2026 2>&1 >/dev/null) || status=$?
[ "$status" -eq 2 ] && [[ $message == *"nessuna cartella dei dati"* ]] ||
  fail "without HOME: exit $status, $message"
[ -z "$(ls -A "$work/vuota")" ] && [ "$(ls -d /Quarvesto 2>/dev/null || true)" = "$root_folder_before" ] ||
  fail "without HOME something was made"
echo "installed_commands: passed"
