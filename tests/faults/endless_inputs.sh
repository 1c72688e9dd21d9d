#!/usr/bin/env bash
# Inputs of `add` that never end: devices named as the input file and
# producers piped to standard input. The add must stop at the first fault, as
# it does on a regular file holding the same start (the same line, exit 2), or
# at the limit of what it copies aside to read twice, naming that limit; never
# print a number nor change the archive. A file size limit (ulimit -f, SIGXFSZ
# ignored) keeps a runaway copy from filling the disk.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

readonly COPY_LIMIT="1 GiB"
readonly FILE_LIMIT_KIB=$((2 * 1024 * 1024))

# name, how the input comes (a device named as the input file, or a producer
# piped to standard input), and what it must say: "same" as a regular file
# holding its start, "limit", or "-" (only exit 2 on one line).
readonly CASES=(
  "zero_device device /dev/zero same"
  "zeros pipe zeros same"
  "list_then_zeros pipe list_then_zeros same"
  "text_then_zeros pipe text_then_zeros same"
  "yes pipe yes_lines same"
  "random_device device /dev/urandom -"
  "blank_lines pipe blank_lines limit"
)
zeros() { cat /dev/zero; }
list_then_zeros() { printf '[{"NumNota":"1"}]'; cat /dev/zero; }
text_then_zeros() { printf '[{"Scopo":"a'; cat /dev/zero; }
yes_lines() { yes; }
blank_lines() { yes ''; }

folder=$work/folder
mkdir "$folder"
q "$folder" notes add - <<<'[{"NumNota":"1"}]' >/dev/null
cp "$folder/${ARCHIVE_FILE[notes]}" "$work/before"

# One add of the input; its exit status in $status, its output in $work/out and $work/err.
add_from() {
  local how=$1 what=$2
  status=0
  set +e
  (
    trap '' XFSZ
    ulimit -f "$FILE_LIMIT_KIB"
    if [ "$how" = device ]; then
      q "$folder" notes add "$what"
    else
      "$what" 2>/dev/null | q "$folder" notes add -
      exit "${PIPESTATUS[1]}"
    fi
  ) >"$work/out" 2>"$work/err"
  status=$?
  set -e
}

for case in "${CASES[@]}"; do
  read -r name how what says <<<"$case"
  add_from "$how" "$what"
  abnormal=$(abnormal_end "$status")
  if [ -n "$abnormal" ]; then
    fail "$name: $abnormal"
    continue
  fi
  [ "$status" -eq 2 ] || fail "$name: exit $status, not 2: $(head -1 "$work/err")"
  why=$(not_a_clear_line "$work/err")
  [ -z "$why" ] || fail "$name: $why: $(head -3 "$work/err" | tr '\n' ';')"
  [ ! -s "$work/out" ] || fail "$name: printed $(line_count "$work/out") numbers"
  cmp -s "$folder/${ARCHIVE_FILE[notes]}" "$work/before" || fail "$name: the archive changed"
  case "$says" in
    same)
      if [ "$how" = device ]; then head -c 65536 "$what" >"$work/start.json"; else "$what" 2>/dev/null | head -c 65536 >"$work/start.json" || true; fi
      q "$folder" notes add "$work/start.json" 2>"$work/file_err" >/dev/null || true
      cmp -s "$work/err" "$work/file_err" ||
        fail "$name: says \"$(head -1 "$work/err")\", a regular file with its start \"$(head -1 "$work/file_err")\""
      ;;
    limit)
      grep -qF "$COPY_LIMIT" "$work/err" || fail "$name: does not name the limit of $COPY_LIMIT: $(head -1 "$work/err")"
      ;;
  esac
done

for kind in notes employees; do
  q "$folder" "$kind" add --help | grep -qF "$COPY_LIMIT" || fail "$kind add --help does not name the limit of $COPY_LIMIT"
done

finish_cases
