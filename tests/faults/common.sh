# shellcheck shell=bash
# Sourced by every fault script: the tool under test, a temporary folder that
# goes away on exit, the two archives as data, and the checks they share.
# A script runs all its cases, says FAIL for each one that fails, and exits 1
# at the end if any did.
#
# usage of a fault script: SCRIPT QUARVESTO_CLI
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 QUARVESTO_CLI" >&2
  exit 2
fi
cli=$(realpath "$1")
faults_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
record_sources=$faults_dir/../../src/core

work=$(mktemp -d "${TMPDIR:-/tmp}/quarvesto_faults.XXXXXX")
trap 'rm -rf "$work"' EXIT

# How long one command may take before it counts as hanging; under the
# sanitizers the program runs several times slower.
if [ -n "${QUARVESTO_FAULTS_SANITIZED:-}" ]; then
  readonly COMMAND_SECONDS=120
else
  readonly COMMAND_SECONDS=30
fi

# The size of a record, read off the record header: `struct NAME { ... kSize = N;`.
record_size_of() {
  awk -v start="struct $1 {" 'index($0, start) { inside = 1 }
    inside && /kSize =/ { gsub(/[^0-9]/, ""); print; exit }' "$record_sources/record.hpp"
}
# The fields of a record as "NAME OFFSET CAPACITY" lines, read off its table in
# record.cpp (`using N = TSchedaNota;` then rows `{"Name", offset, capacity, &N::Name},`).
field_table_of() {
  awk -v alias="using [A-Z] = $1;" '$0 ~ alias { inside = 1; next }
    inside && /^using / { exit }
    inside && /^ *\{"/ { gsub(/[{},"]/, " "); print $1, $2, $3 }' "$record_sources/record.cpp"
}

# The two archives, by kind: file name, record size, record type, and the key
# field that tells records apart in these scripts.
readonly NOTE_YEAR=2024
# shellcheck disable=SC2034 # read by the scripts that source this file
declare -A ARCHIVE_FILE=([notes]=$NOTE_YEAR.nsd [employees]=Archivio_Dipendenti.pro)
declare -A RECORD_SIZE=([notes]=$(record_size_of TSchedaNota) [employees]=$(record_size_of TSchedaDipendente))
declare -A RECORD_TYPE=([notes]=TSchedaNota [employees]=TSchedaDipendente)
declare -A KEY_FIELD=([notes]=NumNota [employees]=Dipendente)
for kind in notes employees; do
  if ! [[ ${RECORD_SIZE[$kind]} =~ ^[0-9]+$ ]]; then
    echo "cannot read the size of ${RECORD_TYPE[$kind]} off $record_sources/record.hpp" >&2
    exit 2
  fi
done

# q FOLDER KIND VERB [ARGS...]: one bounded run of the tool on an archive
# (notes take the year after the verb).
q() {
  local folder=$1 kind=$2 verb=$3
  shift 3
  local year=()
  if [ "$kind" = notes ]; then year=("$NOTE_YEAR"); fi
  timeout "$COMMAND_SECONDS" "$cli" --folder "$folder" "$kind" "$verb" "${year[@]}" "$@"
}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
finish_cases() {
  if [ "$failures" -ne 0 ]; then
    echo "$(basename "$0"): $failures failing case(s)" >&2
    exit 1
  fi
  echo "$(basename "$0"): all cases passed"
}

# Why an exit status is not an ordinary end (a hang or a signal), or nothing.
abnormal_end() {
  local status=$1
  if [ "$status" -eq 124 ]; then
    echo "still running after $COMMAND_SECONDS s"
  elif [ "$status" -gt 128 ]; then
    echo "ended by signal $((status - 128))"
  fi
}

line_count() { wc -l <"$1" | tr -d ' '; }

# A failure says what went wrong on one line of its own words: not a bare
# message of a library, not the text of an exception that escaped.
not_a_clear_line() {
  local err=$1
  if [ "$(line_count "$err")" -ne 1 ]; then
    echo "$(line_count "$err") lines on stderr"
  elif grep -Eq 'filesystem error|terminate called|what\(\)|std::|\[json\.exception' "$err"; then
    echo "a library's message on stderr"
  fi
}

# The key field of every record, as "POSITION KEY" lines in archive order.
positions_and_keys() {
  local folder=$1 kind=$2
  q "$folder" "$kind" list --json |
    sed -n 's/^{"'"${KEY_FIELD[$kind]}"'":"\([^"]*\)".*"Posizione":\([0-9]*\)},\{0,1\}$/\2 \1/p'
}

# What verify found in a folder, or nothing when it says the folder is sound.
verify_findings() {
  local folder=$1 output status=0
  output=$(timeout "$COMMAND_SECONDS" "$cli" --folder "$folder" verify 2>&1) || status=$?
  if [ "$status" -ne 0 ] || [ "$(tail -1 <<<"$output")" != "nessun problema trovato" ]; then
    echo "exit $status: $(head -3 <<<"$output" | tr '\n' ';')"
  fi
}

# Whole records only: the archive's size is a multiple of its record size.
whole_records() {
  local file=$1 kind=$2
  [ $(($(stat -c %s "$file") % ${RECORD_SIZE[$kind]})) -eq 0 ]
}

# Every employee sheet has its photo, so that verify has nothing to say about
# an employee register that is sound.
give_photos() {
  local folder=$1 count=$2
  mkdir -p "$folder/Anagrafica"
  if [ "$count" -gt 0 ]; then
    (cd "$folder/Anagrafica" && seq "$count" | sed 's/.*/Scheda_Dipendente_&.jpg/' | xargs touch)
  fi
}
