#!/usr/bin/env bash
# Both exports opened in a spreadsheet program (LibreOffice Calc, headless,
# one start per format) show every cell exactly as the archive holds it:
# nothing that looks like a formula, a link, a number, a date or a truth value
# is evaluated or converted.
# shellcheck source=tests/faults/common.sh
source "$(dirname "$0")/common.sh"

if ! command -v soffice >/dev/null; then
  echo "soffice is missing: scripts/setup installs it (libreoffice-calc-nogui)" >&2
  exit 1
fi

folder=$work/folder
mkdir "$folder" "$work/csv"
# Texts a spreadsheet program would take for something else, turned round the
# fifteen text columns note by note, so that each meets every column; the
# total takes amounts, the only text an amount field keeps.
python3 - "$work/notes.json" <<'PY'
import json, sys
texts = ['=SUM(A1)', '=HYPERLINK("http://x","x")', "=cmd|' /C calc'!A0", '007', '+393331234567',
         '12345678901234567890', '-5', '@x', '@SUM(1)', '+A1', '-2+3', '12,50', '1.5', '1e5', '01/02/2024',
         '3/4', '50%', 'TRUE', 'VERO', '€ 12,50', '<b>&amp;</b>', '0x1F', '=1+1']
columns = ['NumNota', 'Data', 'DataPar', 'DataRie', 'Ufficio', 'Dipendente', 'TelCel', 'Iban', 'CodFisc',
           'Scopo', 'Destinazione', 'Itinerario', 'Mezzi', 'Annotazioni', 'TotAllegati']
totals = ['12,50', '0,00', '1234567,89', '']
notes = [dict({c: texts[(n + i) % len(texts)] for i, c in enumerate(columns)}, ImportoTot=totals[n % len(totals)])
         for n in range(len(texts))]
json.dump(notes, open(sys.argv[1], 'w', encoding='utf-8'), ensure_ascii=False)
PY
q "$folder" notes add "$work/notes.json" >/dev/null 2>"$work/add.err" || fail "add: $(head -1 "$work/add.err")"
q "$folder" notes list --json >"$work/archive.json"
q "$folder" notes export --out "$work/Note_Spese.xls" || fail "export: exit $?"
q "$folder" notes export --xlsx --out "$work/Note_Spese.xlsx" || fail "export --xlsx: exit $?"

# Comma-separated, quoted, UTF-8 (76), from the first line.
for format in xls xlsx; do
  timeout 120 soffice -env:UserInstallation="file://$work/profile" --headless \
    --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1' --outdir "$work/csv" "$work/Note_Spese.$format" \
    >"$work/soffice.log" 2>&1 || fail "soffice on .$format: $(tail -1 "$work/soffice.log")"
  mv "$work/csv/Note_Spese.csv" "$work/csv/$format.csv" 2>/dev/null || fail "soffice wrote no table for .$format"
done

python3 - "$work/archive.json" "$work/csv/xls.csv" "$work/csv/xlsx.csv" <<'PY' || fail "cells differ from the archive"
import csv, json, sys
columns = ['NumNota', 'Data', 'DataPar', 'DataRie', 'Ufficio', 'Dipendente', 'TelCel', 'Iban', 'CodFisc',
           'Scopo', 'Destinazione', 'Itinerario', 'Mezzi', 'Annotazioni', 'TotAllegati', 'ImportoTot']
archive = [[note[c].strip() for c in columns] for note in json.load(open(sys.argv[1], encoding='utf-8'))]
differ = 0
for table in sys.argv[2:]:
    rows = list(csv.reader(open(table, encoding='utf-8', newline='')))[1:]
    if len(rows) != len(archive):
        print(f'{table}: {len(rows)} rows for {len(archive)} notes')
        differ += 1
    for n, (shown, stored) in enumerate(zip(rows, archive), start=1):
        for column, a, b in zip(columns, shown + [''] * (len(columns) - len(shown)), stored):
            if a != b:
                differ += 1
                print(f'{table}: note {n}, {column}: shown {a!r}, stored {b!r}')
sys.exit(1 if differ else 0)
PY

finish_cases
