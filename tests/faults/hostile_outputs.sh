#!/usr/bin/env bash
# Every output option (export, export --xlsx, notes pdf --out, list --pdf)
# aimed at what is not a plain file. A symbolic link stays a link and the file
# it leads to, in its own folder, gets the output; a pipe or a device is
# written straight through and stays what it is; "-" is standard output; a
# pipe nobody reads and a full device fail with one clear line naming them,
# without waiting. The device cases use device nodes made here with mknod
# (as root only), never the system's own.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

folder=$work/folder
other=$work/other
mkdir "$folder" "$other"
cd "$work" || exit 2
printf '[{"NumNota":"1","Scopo":"prova"},{"NumNota":"2","Scopo":"uscite"}]' | q "$folder" notes add - >/dev/null

# Each output, by name: its options, with OUT where the output's name goes,
# and the first bytes of what it writes.
readonly OUTPUTS=(export xlsx pdf list)
declare -A OPTIONS=([export]="export --out OUT" [xlsx]="export --xlsx --out OUT" [pdf]="pdf 1 --out OUT"
  [list]="list --pdf OUT")
declare -A MAGIC=([export]='<' [xlsx]='PK' [pdf]='%PDF-' [list]='%PDF-')
# The .xls export is the same every time: it is also compared whole.
q "$folder" notes export --out "$work/reference.xls"
MAGIC[export]=$(head -c 5 "$work/reference.xls")

# words OUTPUT TARGET: the words after "notes" that write OUTPUT to TARGET, in $command.
words() { read -ra command <<<"${OPTIONS[$1]/OUT/$2}"; }
# run OUTPUT TARGET: the output written to TARGET, standard output to $work/out, its status in $status.
run() {
  words "$1" "$2"
  status=0
  q "$folder" notes "${command[@]}" >"$work/out" 2>"$work/err" || status=$?
}

# written OUTPUT FILE NAME: FILE holds what OUTPUT writes.
written() {
  local output=$1 file=$2 name=$3
  if [ "$(head -c "${#MAGIC[$output]}" "$file")" != "${MAGIC[$output]}" ]; then
    fail "$name: $output: not written ($(stat -c %s "$file") bytes)"
  elif [ "$output" = export ] && ! cmp -s "$file" "$work/reference.xls"; then
    fail "$name: $output: not the export"
  fi
}

# refused OUTPUT NAME WORDS: a failure with exit 4 and one clear line holding WORDS.
refused() {
  local output=$1 name=$2 words=$3 why
  why=$(abnormal_end "$status")
  if [ -n "$why" ] || [ "$status" -ne 4 ]; then
    fail "$name: $output: exit $status, not 4 ${why}: $(head -1 "$work/err")"
    return
  fi
  why=$(not_a_clear_line "$work/err")
  [ -z "$why" ] || fail "$name: $output: $why: $(head -3 "$work/err" | tr '\n' ';')"
  grep -qF "$words" "$work/err" || fail "$name: $output: the message does not say \"$words\": $(head -1 "$work/err")"
}

# No temporary file of a write is left beside its target.
no_temporaries() {
  local found
  found=$(find "$@" -name '.quarvesto-*' -o -name '*.tmp-*' | head -3 | tr '\n' ' ')
  [ -z "$found" ] || fail "$name: temporary files left: $found"
}

for output in "${OUTPUTS[@]}"; do
  # A link to a file in another folder; the default export, Note_Spese.xls, as a link too.
  name="link"
  echo "prima" >"$other/target"
  ln -sfn ../other/target "$folder/link"
  run "$output" "$folder/link"
  [ "$status" -eq 0 ] || fail "$name: $output: exit $status: $(head -1 "$work/err")"
  [ -L "$folder/link" ] || fail "$name: $output: the link was replaced"
  written "$output" "$other/target" "$name"
  no_temporaries "$folder" "$other"

  # "-": standard output, a pipe and a file.
  name="standard output"
  words "$output" -
  status=0
  q "$folder" notes "${command[@]}" 2>"$work/err" | cat >"$work/piped" || status=$?
  [ "$status" -eq 0 ] || fail "$name: $output: exit $status: $(head -1 "$work/err")"
  written "$output" "$work/piped" "$name into a pipe"
  run "$output" -
  [ "$status" -eq 0 ] || fail "$name: $output: exit $status: $(head -1 "$work/err")"
  written "$output" "$work/out" "$name into a file"
  [ ! -e "$work/-" ] || fail "$name: $output: a file named - was made"

  # A pipe with a reader gets the output and stays a pipe.
  name="pipe"
  rm -f "$work/fifo"
  mkfifo "$work/fifo"
  timeout "$COMMAND_SECONDS" cat "$work/fifo" >"$work/read" &
  reader=$!
  # Opening the pipe for writing returns once the reader has it open; the
  # reader's input ends when this end is closed too.
  exec {writer}>"$work/fifo"
  run "$output" "$work/fifo"
  exec {writer}>&-
  [ "$status" -eq 0 ] || fail "$name: $output: exit $status: $(head -1 "$work/err")"
  wait "$reader" || true
  [ -p "$work/fifo" ] || fail "$name: $output: the pipe was replaced"
  written "$output" "$work/read" "$name"

  # A pipe that nobody reads: an error at once, not a wait.
  name="pipe without a reader"
  run "$output" "$work/fifo"
  refused "$output" "$name" "$work/fifo: nessun programma legge dalla pipe"
  [ -p "$work/fifo" ] || fail "$name: $output: the pipe was replaced"
  no_temporaries "$work"
done

# The default export is a link to a shared file: the link stays.
name="Note_Spese.xls as a link"
echo "prima" >"$other/Note_Spese.xls"
ln -s "$other/Note_Spese.xls" "$folder/Note_Spese.xls"
q "$folder" notes export || fail "$name: exit $?"
[ -L "$folder/Note_Spese.xls" ] || fail "$name: the link was replaced"
cmp -s "$other/Note_Spese.xls" "$work/reference.xls" || fail "$name: the shared file is not the export"

if [ "$(id -u)" -eq 0 ] && mknod "$work/null" c 1 3 2>/dev/null && mknod "$work/full" c 1 7 2>/dev/null; then
  for output in "${OUTPUTS[@]}"; do
    name="null device"
    run "$output" "$work/null"
    [ "$status" -eq 0 ] || fail "$name: $output: exit $status: $(head -1 "$work/err")"
    [ -c "$work/null" ] || fail "$name: $output: the device was replaced"
    name="full device"
    run "$output" "$work/full"
    refused "$output" "$name" "$work/full: spazio esaurito sul disco"
    [ -c "$work/full" ] || fail "$name: $output: the device was replaced"
    no_temporaries "$work"
  done
else
  echo "device nodes cannot be made here (root only): the device cases are skipped"
fi

finish_cases
