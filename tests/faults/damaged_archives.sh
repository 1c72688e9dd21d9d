#!/usr/bin/env bash
# Every reading command of both archives, and verify, on damaged archives. A
# command either answers (exit 0 or 1; show may also say the record is not
# there, exit 2) or fails with exit 4 and one clear line that names the
# archive. Never a crash, a hang or an end by signal.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

readonly SOUND_RECORDS=3

# Records with every field in use: the field's name cut to its capacity, an
# amount where the field holds one.
sound_json() {
  local type=$1
  field_table_of "$type" | awk -v n="$SOUND_RECORDS" '{ names[NR] = $1; capacity[NR] = $3 } END {
    printf "[";
    for (r = 1; r <= n; r++) {
      printf "%s{", (r > 1 ? "," : "");
      for (f = 1; f <= NR; f++) {
        text = names[f] ~ /^Importo/ ? r ",50" : substr(r names[f], 1, capacity[f]);
        printf "%s\"%s\":\"%s\"", (f > 1 ? "," : ""), names[f], text;
      }
      printf "}";
    }
    print "]";
  }'
}

make_sound() {
  local folder=$1 kind=$2
  sound_json "${RECORD_TYPE[$kind]}" | q "$folder" "$kind" add - >/dev/null
}

# Every field's length byte of every record set to 255, beyond any capacity.
set_length_bytes_255() {
  local archive=$1 kind=$2
  # shellcheck disable=SC2046 # one argument per field offset
  perl -e 'my ($file, $size, $records, @offsets) = @ARGV;
    open(my $f, "+<", $file) or die "$file: $!";
    for my $r (0 .. $records - 1) { for my $o (@offsets) { seek($f, $r * $size + $o, 0); print $f "\xff"; } }
    close($f) or die "$file: $!";' \
    "$archive" "${RECORD_SIZE[$kind]}" "$SOUND_RECORDS" $(field_table_of "${RECORD_TYPE[$kind]}" | awk '{ print $2 }')
}

# damage FOLDER KIND NAME: puts the archive of KIND in FOLDER in that state.
damage() {
  local folder=$1 kind=$2 name=$3
  local archive=$folder/${ARCHIVE_FILE[$kind]}
  local two_and_a_half=$((${RECORD_SIZE[$kind]} * 5 / 2))
  case "$name" in
    random_bytes) head -c "$two_and_a_half" /dev/urandom >"$archive" ;;
    cut_inside_a_record) make_sound "$folder" "$kind" && truncate -s "$two_and_a_half" "$archive" ;;
    length_bytes_255) make_sound "$folder" "$kind" && set_length_bytes_255 "$archive" "$kind" ;;
    empty_file) : >"$archive" ;;
    directory) mkdir "$archive" ;;
    no_permission) make_sound "$folder" "$kind" && chmod 000 "$archive" ;;
    symlink_loop) ln -s loop "$archive" && ln -s "$(basename "$archive")" "$folder/loop" ;;
    named_pipe) mkfifo "$archive" ;;
  esac
}

DAMAGES=(random_bytes cut_inside_a_record length_bytes_255 empty_file directory symlink_loop named_pipe)
# Root reads and writes whatever the permissions say: no such case for root.
if [ "$(id -u)" -ne 0 ]; then DAMAGES+=(no_permission); fi

# The reading commands of each archive, "verify" for the whole folder.
declare -A COMMANDS=(
  [notes]="count|show 1|show 1 --json|list|list --open|list --json|search --Dipendente e|search --Scopo o --NumNota 1 --json|export"
  [employees]="count|show 1|show 1 --json|list|list --json|search --Dipendente e|search --Reparto o --json"
)

if [ "$(field_table_of TSchedaNota | wc -l)" -eq 0 ] || [ "$(field_table_of TSchedaDipendente | wc -l)" -eq 0 ]; then
  echo "cannot read the field tables off $record_sources/record.cpp" >&2
  exit 2
fi

for damage_name in "${DAMAGES[@]}"; do
  for kind in notes employees; do
    folder=$(mktemp -d "$work/folder.XXXXXX")
    damage "$folder" "$kind" "$damage_name"
    IFS='|' read -r -a commands <<<"${COMMANDS[$kind]}"
    for command in "${commands[@]}" verify; do
      read -r -a words <<<"$command"
      name="$damage_name $kind: $command"
      status=0
      if [ "$command" = verify ]; then
        timeout "$COMMAND_SECONDS" "$cli" --folder "$folder" verify >"$work/out" 2>"$work/err" || status=$?
      else
        q "$folder" "$kind" "${words[@]}" >"$work/out" 2>"$work/err" || status=$?
      fi
      abnormal=$(abnormal_end "$status")
      if [ -n "$abnormal" ]; then
        fail "$name: $abnormal: $(head -3 "$work/err" | tr '\n' ';')"
        continue
      fi
      case "$status:${words[0]}" in
        0:* | 1:*)
          if grep -Eq 'filesystem error|terminate called' "$work/err"; then
            fail "$name: answered with a library's message: $(head -1 "$work/err")"
          fi
          ;;
        2:show | 4:*)
          why=$(not_a_clear_line "$work/err")
          [ -z "$why" ] || fail "$name: exit $status with $why: $(head -3 "$work/err" | tr '\n' ';')"
          if [ "$status" -eq 4 ] && ! grep -qF "${ARCHIVE_FILE[$kind]}" "$work/err"; then
            fail "$name: exit 4 without naming the archive: $(head -1 "$work/err")"
          fi
          ;;
        *) fail "$name: exit $status: $(head -1 "$work/err")" ;;
      esac
    done
    chmod -R u+rwX "$folder" 2>/dev/null || true
    rm -rf "$folder"
  done
done

finish_cases
