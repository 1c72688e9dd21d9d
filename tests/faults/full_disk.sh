#!/usr/bin/env bash
# An add that runs out of room: the file size limit (ulimit -f, with SIGXFSZ
# ignored so that the write fails with EFBIG instead of killing the tool)
# stands in for a full disk. The add must fail with exit 4 and one clear line,
# print no number, and leave the archive byte for byte as it was (no archive
# where there was none, no rollback journal); once there is room again the
# same add must work.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

# kind, records already in the archive (0: no archive), records added, limit
# in KiB. The limit falls inside the added records, and is above their own
# size, so that it is the archive that runs out of room even if the tool first
# puts the records aside in a temporary file; 1,500 notes take two batches of
# the tool. With no archive the limit falls inside the first records (the
# input is a regular file, read where it is).
readonly CASES=(
  "notes 2 1 8"
  "notes 10 5 40"
  "notes 1000 1500 7000"
  "employees 2 1 8"
  "employees 10 5 40"
  "employees 0 5 8"
)

records_json() {
  local key=$1 prefix=$2 count=$3
  awk -v key="$key" -v prefix="$prefix" -v n="$count" 'BEGIN {
    printf "[";
    for (i = 1; i <= n; i++) printf "%s{\"%s\":\"%s-%d\"}", (i > 1 ? "," : ""), key, prefix, i;
    print "]";
  }'
}

for case in "${CASES[@]}"; do
  read -r kind before added limit_kib <<<"$case"
  name="$kind: $added added to $before with a limit of $limit_kib KiB"
  dir=$(mktemp -d "$work/case.XXXXXX")
  mkdir "$dir/folder"
  archive=$dir/folder/${ARCHIVE_FILE[$kind]}
  size=${RECORD_SIZE[$kind]}
  if [ "$before" -gt 0 ]; then
    records_json "${KEY_FIELD[$kind]}" before "$before" | q "$dir/folder" "$kind" add - >/dev/null
    cp "$archive" "$dir/copy"
  fi
  records_json "${KEY_FIELD[$kind]}" added "$added" >"$dir/added.json"
  if [ $(((before + added) * size)) -le $((limit_kib * 1024)) ] ||
    { [ "$before" -gt 0 ] && [ $((added * size)) -ge $((limit_kib * 1024)) ]; }; then
    fail "$name: the limit does not fall inside the added records, above their size"
    continue
  fi

  status=0
  (
    trap '' XFSZ
    ulimit -f "$limit_kib"
    q "$dir/folder" "$kind" add "$dir/added.json"
  ) >"$dir/out" 2>"$dir/err" || status=$?
  [ "$status" -eq 4 ] || fail "$name: exit $status, not 4: $(head -1 "$dir/err")"
  why=$(not_a_clear_line "$dir/err")
  [ -z "$why" ] || fail "$name: $why: $(head -3 "$dir/err" | tr '\n' ';')"
  grep -qF "${ARCHIVE_FILE[$kind]}" "$dir/err" || fail "$name: the message does not name the archive"
  [ ! -s "$dir/out" ] || fail "$name: printed $(line_count "$dir/out") numbers for records not kept"
  if [ "$before" -eq 0 ]; then
    [ ! -e "$archive" ] || fail "$name: left an archive of $(stat -c %s "$archive") bytes where there was none"
  else
    cmp -s "$archive" "$dir/copy" ||
      fail "$name: archive changed ($(stat -c %s "$dir/copy") bytes before, $(stat -c %s "$archive") after)"
  fi
  [ ! -e "$archive.journal" ] || fail "$name: left the rollback journal behind"

  # Room again: the same add works, on whatever the failed add left.
  kept=$(q "$dir/folder" "$kind" count)
  status=0
  q "$dir/folder" "$kind" add "$dir/added.json" >"$dir/out" 2>"$dir/err" || status=$?
  [ "$status" -eq 0 ] || fail "$name: with room again, exit $status: $(head -1 "$dir/err")"
  seq $((kept + 1)) $((kept + added)) | cmp -s - "$dir/out" || fail "$name: with room again, wrong numbers"
  whole_records "$archive" "$kind" || fail "$name: with room again, not whole records"
  rm -rf "$dir"
done

finish_cases
