#!/usr/bin/env bash
# An export killed (SIGKILL) in the middle leaves its temporary file beside
# Note_Spese.xls. verify tells of it, and of those under the names earlier
# versions gave them, in the program folder, Anagrafica and Documenti_Allegati,
# as information; the next export deletes those beside it and leaves none of
# its own. A temporary whose process still runs is neither told of nor deleted.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

readonly NOTES=20000
folder=$work/folder
mkdir -p "$folder/Anagrafica" "$folder/Documenti_Allegati"
awk -v n="$NOTES" 'BEGIN {
  printf "[";
  for (i = 1; i <= n; i++)
    printf "%s{\"NumNota\":\"%d\",\"Dipendente\":\"Dipendente numero %d\",\"Scopo\":\"Trasferta di lavoro\"}",
      (i > 1 ? "," : ""), i, i;
  print "]";
}' | q "$folder" notes add - >/dev/null

# The temporary files in a folder, by name.
temporaries() {
  find "$1" -maxdepth 1 \( -name '.quarvesto-*.tmp' -o -name '*.tmp-*-*' \) -printf '%f\n' | sort
}

# Killed once its temporary file holds part of the export.
"$cli" --folder "$folder" notes export "$NOTE_YEAR" &
exporter=$!
for _ in $(seq 3000); do
  if [ -n "$(find "$folder" -maxdepth 1 -name ".quarvesto-$exporter-*.tmp" -size +0)" ]; then break; fi
  sleep 0.01
done
kill -KILL "$exporter" 2>/dev/null || true
status=0
wait "$exporter" 2>/dev/null || status=$?
[ "$status" -eq $((128 + 9)) ] || fail "the export was not killed in the middle: exit $status"
killed=$(temporaries "$folder")
[ -n "$killed" ] || fail "the killed export left no temporary file behind"

# Left by an earlier version, and one of a writer still at work: this script.
gone=999999999
touch "$folder/Note_Spese.xls.tmp-$gone-0" "$folder/Anagrafica/Scheda_Dipendente_1.jpg.tmp-$gone-0" \
  "$folder/Documenti_Allegati/.quarvesto-$gone-3.tmp" "$folder/.quarvesto-$$-0.tmp"

findings=$(verify_findings "$folder")
[ -z "$findings" ] || fail "verify: $findings"
"$cli" --folder "$folder" verify >"$work/verify" 2>&1 || true
for left in $killed "Note_Spese.xls.tmp-$gone-0" "Anagrafica/Scheda_Dipendente_1.jpg.tmp-$gone-0" \
  "Documenti_Allegati/.quarvesto-$gone-3.tmp"; do
  grep -qxF "$left: informazione: file temporaneo di una scrittura interrotta, si può cancellare" "$work/verify" ||
    fail "verify does not tell of $left"
done
! grep -qF ".quarvesto-$$-0.tmp" "$work/verify" || fail "verify tells of the temporary of a writer at work"

q "$folder" notes export || fail "the export after the kill: exit $?"
[ "$(temporaries "$folder")" = ".quarvesto-$$-0.tmp" ] ||
  fail "temporaries beside the export after the next one: $(temporaries "$folder" | tr '\n' ' ')"
[ "$(q "$folder" notes count)" = "$NOTES" ] || fail "the archive lost notes"

finish_cases
