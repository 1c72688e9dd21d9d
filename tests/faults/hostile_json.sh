#!/usr/bin/env bash
# Hostile documents for `notes add`. Each is either refused with exit 2 and one
# clear line (naming the element where the fault lies in one), with no number
# printed and the archive byte for byte as before; or, where the document can
# be taken, appended correctly. Either way the add stays under 64 MB of memory.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

readonly MEMORY_LIMIT_KIB=$((64 * 1024))
# A runaway add is stopped well before it takes the machine's memory.
readonly ADDRESS_SPACE_KIB=$((256 * 1024))
# Under AddressSanitizer memory is the sanitizer's: neither limit applies.
sanitized=${QUARVESTO_FAULTS_SANITIZED:-}

readonly STORED_NOTES=2
readonly FIRST='{"NumNota":"1"}'
# 1,000 characters that tell where a cut falls: "12345678910111213...".
LONG_KEY=$(seq -s '' 1000 | head -c 1000)
readonly LONG_KEY

# name, what must happen (refused, or either refused or appended), the element
# to name ("-" where the fault lies in no element). The million small objects
# end with a faulty one, so the whole input is read, in bounded memory, before
# it is refused.
readonly CASES=(
  "nested_100000_levels refused 2"
  "string_of_10_MB either 2"
  "string_of_80_MB refused 2"
  "invalid_utf8 refused 2"
  "raw_nul_bytes refused 2"
  "number_for_text refused 2"
  "position_1e400 refused 1"
  "value_1e400 refused 2"
  "duplicate_keys refused 2"
  "top_level_object refused -"
  "text_after_document refused -"
  "escaped_nul refused 2"
  "unknown_key_of_1000 refused 2"
  "million_small_objects refused 1000000"
)

# doubled_text N: "abcdefghij" 2^N times (20: 10 MB, 23: 80 MB).
doubled_text() { awk -v n="$1" 'BEGIN { s = "abcdefghij"; for (i = 0; i < n; i++) s = s s; printf "%s", s }'; }
repeat() { awk -v s="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s", s }'; }

write_document() {
  case "$1" in
    nested_100000_levels) printf '[%s,{"Scopo":%s%s}]' "$FIRST" "$(repeat '[' 100000)" "$(repeat ']' 100000)" ;;
    string_of_10_MB) printf '[%s,{"Annotazioni":"%s"}]' "$FIRST" "$(doubled_text 20)" ;;
    string_of_80_MB) printf '[%s,{"Annotazioni":"' "$FIRST" && doubled_text 23 && printf '"}]' ;;
    invalid_utf8) printf '[%s,{"Dipendente":"Rossi \xc3\x28 \xff"}]' "$FIRST" ;;
    raw_nul_bytes) printf '[%s,{"Dipendente":"Rossi\0Mario"}]' "$FIRST" ;;
    number_for_text) printf '[%s,{"NumNota":42}]' "$FIRST" ;;
    position_1e400) printf '[{"Posizione":1e400}]' ;;
    value_1e400) printf '[%s,{"NumNota":1e400}]' "$FIRST" ;;
    duplicate_keys) printf '[%s,{"NumNota":"2","NumNota":"3"}]' "$FIRST" ;;
    top_level_object) printf '%s' "$FIRST" ;;
    text_after_document) printf '[%s] dopo' "$FIRST" ;;
    escaped_nul) printf '[%s,{"Scopo":"a\\u0000b"}]' "$FIRST" ;;
    unknown_key_of_1000) printf '[%s,{"%s":"x"}]' "$FIRST" "$LONG_KEY" ;;
    million_small_objects) printf '[%s{"NumNota":1}]' "$(repeat '{},' 999999)" ;;
  esac
}

# What an append of the document must have stored, for the cases that may be taken.
check_appended() {
  local name=$1 folder=$2
  case "$name" in
    string_of_10_MB)
      local cut
      cut=$(repeat abcdefghij 25)
      q "$folder" notes show $((STORED_NOTES + 2)) --json | grep -qF "\"Annotazioni\": \"$cut\"" ||
        echo "Annotazioni not stored cut to its 250 characters"
      ;;
  esac
}

# Anything wrong with a refusal, or nothing.
check_refused() {
  local name=$1 element=$2 status=$3 dir=$4
  [ "$status" -eq 2 ] || echo "exit $status, not 2"
  not_a_clear_line "$dir/err"
  [ ! -s "$dir/out" ] || echo "printed $(line_count "$dir/out") numbers"
  cmp -s "$dir/folder/${ARCHIVE_FILE[notes]}" "$dir/copy" || echo "archive changed"
  if [ "$element" != - ] && ! grep -q "elemento $element\\b" "$dir/err"; then echo "does not name element $element"; fi
  if [ "$name" = string_of_80_MB ]; then
    grep -qF "il campo Annotazioni" "$dir/err" || echo "does not name the key Annotazioni"
  fi
  if [ "$name" = unknown_key_of_1000 ]; then
    grep -qF "${LONG_KEY:0:60}" "$dir/err" || echo "does not name the key by its first 60 characters"
    ! grep -qF "${LONG_KEY:0:61}" "$dir/err" || echo "names more than 60 characters of the key"
  fi
}

# Anything wrong with an append of the two elements, or nothing.
check_append() {
  local name=$1 dir=$2
  local archive=$dir/folder/${ARCHIVE_FILE[notes]}
  printf '%s\n' $((STORED_NOTES + 1)) $((STORED_NOTES + 2)) | cmp -s - "$dir/out" || echo "wrong numbers printed"
  [ "$(stat -c %s "$archive")" = $(((STORED_NOTES + 2) * RECORD_SIZE[notes])) ] || echo "not two whole records appended"
  cmp -s -n "$(stat -c %s "$dir/copy")" "$archive" "$dir/copy" || echo "the notes already stored changed"
  check_appended "$name" "$dir/folder"
}

for case in "${CASES[@]}"; do
  read -r name outcome element <<<"$case"
  dir=$(mktemp -d "$work/case.XXXXXX")
  mkdir "$dir/folder"
  printf '[%s]' "$(repeat "$FIRST," $((STORED_NOTES - 1)))$FIRST" | q "$dir/folder" notes add - >/dev/null
  cp "$dir/folder/${ARCHIVE_FILE[notes]}" "$dir/copy"
  write_document "$name" >"$dir/document.json"

  status=0
  (
    if [ -z "$sanitized" ]; then ulimit -v "$ADDRESS_SPACE_KIB"; fi
    timeout "$COMMAND_SECONDS" /usr/bin/time -o "$dir/memory" -f %M \
      "$cli" --folder "$dir/folder" notes add "$NOTE_YEAR" "$dir/document.json"
  ) >"$dir/out" 2>"$dir/err" || status=$?

  abnormal=$(abnormal_end "$status")
  if [ -n "$abnormal" ]; then
    problems=$abnormal
  elif [ "$status" -eq 0 ] && [ "$outcome" = either ]; then
    problems=$(check_append "$name" "$dir")
  else
    problems=$(check_refused "$name" "$element" "$status" "$dir")
  fi
  # time notes a signal or an exit status on a line before the figure.
  memory_kib=$(tail -1 "$dir/memory" 2>/dev/null || true)
  if ! [[ $memory_kib =~ ^[0-9]+$ ]]; then memory_kib=0; fi
  if [ -z "$sanitized" ] && [ "$memory_kib" -ge "$MEMORY_LIMIT_KIB" ]; then
    problems+=$'\n'"peak memory $memory_kib KiB"
  fi
  echo "$name: exit $status, peak memory $memory_kib KiB"
  problems=$(sed '/^$/d' <<<"$problems" | paste -sd ';')
  [ -z "$problems" ] || fail "$name: $problems (stderr: $(head -c 300 "$dir/err" | head -2 | tr '\n' ';'))"
  rm -rf "$dir"
done

finish_cases
