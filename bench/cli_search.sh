#!/usr/bin/env bash
# Times quarvesto-cli over a large archive against reading the file with cat.
# Usage: bench/cli_search.sh [BUILD_DIR] [NOTES]   (defaults: build-release, 100000)
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD_DIR=${1:-build-release}
NOTES=${2:-100000}
if [ ! -x "$BUILD_DIR/Quarvesto/quarvesto-cli" ]; then
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DQUARVESTO_BUILD_TESTS=OFF >/dev/null
  cmake --build "$BUILD_DIR" -j "$(nproc)" --target quarvesto-cli >/dev/null
fi
CLI="$(pwd)/$BUILD_DIR/Quarvesto/quarvesto-cli"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# Notes with every field in use, as an office fills them.
awk -v n="$NOTES" 'BEGIN {
  printf "[";
  for (i = 1; i <= n; i++) {
    printf "%s{\"NumNota\":\"%d\",\"Data\":\"%02d/%02d/2024\",\"DataPar\":\"%02d/%02d/2024\",", (i > 1 ? "," : ""), i, i % 28 + 1, i % 12 + 1, i % 28 + 1, i % 12 + 1;
    if (i % 10) printf "\"DataRie\":\"%02d/%02d/2024\",", i % 28 + 1, i % 12 + 1;
    printf "\"Ufficio\":\"Ufficio amministrativo della sede centrale\",\"Dipendente\":\"Dipendente numero %d\",", i;
    printf "\"TelCel\":\"333 %07d\",\"Iban\":\"IT60X0542811101000000123456\",\"CodFisc\":\"RSSMRA85T10A562S\",", i;
    printf "\"Documenti01\":\"Biglietti del treno andata e ritorno, ricevute taxi\",\"Importo01\":\"%d,50\",", i % 500;
    printf "\"Documenti02\":\"Ricevute dei pasti\",\"Importo02\":\"35,00\",\"ImportoTot\":\"%d,50\",", i % 500 + 35;
    printf "\"Scopo\":\"Visita al cliente per la revisione del contratto di fornitura annuale\",";
    printf "\"Destinazione\":\"Milano, via Roma %d\",\"Itinerario\":\"Roma - Firenze - Bologna - Milano\",", i % 200;
    printf "\"Mezzi\":\"Treno ad alta velocita e taxi\",\"Annotazioni\":\"Nessuna annotazione particolare per la nota %d\"}", i;
  }
  printf "]";
}' > "$WORK/notes.json"

mkdir "$WORK/folder"
"$CLI" --folder "$WORK/folder" notes add 2024 "$WORK/notes.json" > /dev/null
ARCHIVE="$WORK/folder/2024.nsd"
echo "archive: $(stat -c %s "$ARCHIVE") bytes, $("$CLI" --folder "$WORK/folder" notes count 2024) notes"

hyperfine --warmup 2 --runs 10 --export-json "$WORK/times.json" \
  -n cat "cat '$ARCHIVE' > /dev/null" \
  -n search "'$CLI' --folder '$WORK/folder' notes search 2024 --Dipendente 'numero 4242' > /dev/null" \
  -n search-all "'$CLI' --folder '$WORK/folder' notes search 2024 --Scopo revisione > /dev/null" \
  -n list-open "'$CLI' --folder '$WORK/folder' notes list 2024 --open > /dev/null"

awk '/"command"/ { gsub(/[",]/, "", $2); name = $2 } /"mean"/ { gsub(/,/, "", $2); mean[name] = $2 }
  END { for (k in mean) if (k != "cat") printf "%-12s %.3f s  = %.2f x cat (%.3f s)\n", k, mean[k], mean[k] / mean["cat"], mean["cat"] }' "$WORK/times.json"

for args in "notes search 2024 --Scopo revisione" "notes list 2024 --open"; do
  /usr/bin/time -f "peak memory of '$args': %M KiB" "$CLI" --folder "$WORK/folder" $args > /dev/null
done
