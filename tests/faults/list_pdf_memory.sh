#!/usr/bin/env bash
# The list PDFs are written a page at a time, so their memory does not grow
# with the list: notes list --pdf of 50,000 notes (empty records of a sparse
# archive, about 900 pages) stays within the 64 MB the list PDF of any length
# may take, the PDF program included.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

readonly NOTES=50000
readonly PAGES=895
readonly PEAK_KIB=$((64 * 1024))
# Under AddressSanitizer memory is the sanitizer's: the bound does not apply.
sanitized=${QUARVESTO_FAULTS_SANITIZED:-}

folder=$work/folder
mkdir "$folder"
truncate -s $((NOTES * RECORD_SIZE[notes])) "$folder/${ARCHIVE_FILE[notes]}"

status=0
timeout "$COMMAND_SECONDS" /usr/bin/time -o "$work/memory" -f %M \
  "$cli" --folder "$folder" notes list "$NOTE_YEAR" --pdf "$work/list.pdf" 2>"$work/err" || status=$?
if [ "$status" -ne 0 ]; then
  fail "notes list --pdf: exit $status: $(head -1 "$work/err")"
else
  pages=$(pdfinfo "$work/list.pdf" | awk '$1 == "Pages:" { print $2 }')
  [ "$pages" = "$PAGES" ] || fail "$pages pages, expected $PAGES"
  peak=$(tail -1 "$work/memory")
  if [ -z "$sanitized" ] && [ "$peak" -gt "$PEAK_KIB" ]; then
    fail "peak memory $((peak / 1024)) MB for $NOTES lines, more than $((PEAK_KIB / 1024)) MB"
  fi
fi

finish_cases
