#!/usr/bin/env bash
# Several processes append to one archive at the same time, each in one add of
# many records or in many adds of one. Every record must land exactly once, at
# the number its add printed, in an archive of whole records that verify finds
# sound.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

# kind, processes, how they add, records per process. An add of one record
# waits for its flush to disk (20 ms and more), so the one-by-one runs add 50
# records per process instead of 1,000 to keep the suite short.
readonly RUNS=(
  "notes 2 batch 1000"
  "notes 4 batch 1000"
  "employees 2 batch 1000"
  "employees 4 batch 1000"
  "notes 2 single 50"
  "notes 4 single 50"
)

# One process's records as a JSON array, its keys "p<process>-<i>".
records_json() {
  local key=$1 process=$2 count=$3
  awk -v key="$key" -v p="$process" -v n="$count" 'BEGIN {
    printf "[";
    for (i = 1; i <= n; i++) printf "%s{\"%s\":\"p%d-%d\"}", (i > 1 ? "," : ""), key, p, i;
    print "]";
  }'
}

# Appends one process's records once the start file appears; writes
# "NUMBER KEY" for every record whose number the tool printed.
appender() {
  local dir=$1 kind=$2 process=$3 mode=$4 count=$5
  local key=${KEY_FIELD[$kind]}
  if [ "$mode" = batch ]; then records_json "$key" "$process" "$count" >"$dir/input$process.json"; fi
  while [ ! -e "$dir/start" ]; do sleep 0.01; done
  if [ "$mode" = batch ]; then
    q "$dir/folder" "$kind" add "$dir/input$process.json" >"$dir/numbers$process"
    seq "$count" | sed "s/^/p$process-/" | paste -d ' ' "$dir/numbers$process" - >"$dir/reported$process"
  else
    local i number
    for i in $(seq "$count"); do
      number=$(printf '[{"%s":"p%d-%d"}]' "$key" "$process" "$i" | q "$dir/folder" "$kind" add -)
      echo "$number p$process-$i" >>"$dir/reported$process"
    done
  fi
}

for run in "${RUNS[@]}"; do
  read -r kind processes mode count <<<"$run"
  name="$kind: $processes processes, $mode of $count"
  dir=$(mktemp -d "$work/run.XXXXXX")
  mkdir "$dir/folder"
  pids=()
  for process in $(seq "$processes"); do
    appender "$dir" "$kind" "$process" "$mode" "$count" &
    pids+=($!)
  done
  touch "$dir/start"
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || fail "$name: process $((i + 1)) failed (exit $?)"
  done

  archive=$dir/folder/${ARCHIVE_FILE[$kind]}
  total=$((processes * count))
  [ "$(q "$dir/folder" "$kind" count)" = "$total" ] || fail "$name: count is not $total"
  [ "$(stat -c %s "$archive")" = $((total * ${RECORD_SIZE[$kind]})) ] ||
    fail "$name: archive of $(stat -c %s "$archive") bytes, not $total whole records"
  # Each key once, at the number its add printed: the stored positions and keys
  # are exactly the reported ones.
  cat "$dir"/reported* 2>/dev/null | sort >"$dir/expected" || true
  positions_and_keys "$dir/folder" "$kind" | sort >"$dir/stored"
  diff -q "$dir/expected" "$dir/stored" >/dev/null ||
    fail "$name: stored records differ from the reported ones ($(diff "$dir/expected" "$dir/stored" | grep -c '^[<>]') lines)"
  if [ "$kind" = employees ]; then give_photos "$dir/folder" "$total"; fi
  findings=$(verify_findings "$dir/folder")
  [ -z "$findings" ] || fail "$name: verify $findings"
  rm -rf "$dir"
done

finish_cases
