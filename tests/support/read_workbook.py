#!/usr/bin/python3
"""Reads Note_Spese.xlsx back with openpyxl and compares it with the rows
expected (a JSON list of lists of 16 texts, "" for an empty cell).
Usage: read_workbook.py WORKBOOK EXPECTED.json
Exit 0 when the workbook is as expected; otherwise every difference on
standard error and exit 1."""
import json
import sys

import openpyxl
from openpyxl.utils import get_column_letter

# The export's columns: title and width in pixels.
COLUMNS = [
    ("Nota Spesa n.", 200), ("Data emissione", 180), ("Data partenza", 180), ("Data rientro", 180),
    ("Ufficio emittente", 250), ("Dipendente", 250), ("Tel. cel.", 200), ("IBAN", 300),
    ("Codice fiscale", 250), ("Scopo del viaggio", 400), ("Destinazione", 400), ("Itinerario", 400),
    ("Mezzi di trasporto", 400), ("Annotazioni", 400), ("N. totale allegati", 200), ("Totale spese", 200),
]
PIXELS_PER_CHARACTER = 7
TEXT_FORMAT = "@"


def differences(workbook_path, expected_rows):
    found = []
    workbook = openpyxl.load_workbook(workbook_path)
    if workbook.sheetnames != ["Riepilogo Note Spese"]:
        found.append(f"sheets {workbook.sheetnames}")
    sheet = workbook.worksheets[0]
    if sheet.max_column != len(COLUMNS):
        found.append(f"{sheet.max_column} columns")
    if sheet.max_row != 1 + len(expected_rows):
        found.append(f"{sheet.max_row} rows, expected 1 + {len(expected_rows)}")
    for index, (title, pixels) in enumerate(COLUMNS, start=1):
        cell = sheet.cell(row=1, column=index)
        if cell.value != title or cell.data_type != "s" or not cell.font.b:
            found.append(f"title {index}: {cell.value!r} type {cell.data_type} bold {cell.font.b}")
        width = sheet.column_dimensions[get_column_letter(index)].width
        # Within one character of the pixels: the workbook adds the cell's padding.
        if abs(width - pixels / PIXELS_PER_CHARACTER) >= 1:
            found.append(f"column {index}: width {width} for {pixels} px")
    for row_number, expected in enumerate(expected_rows, start=2):
        for index, text in enumerate(expected, start=1):
            cell = sheet.cell(row=row_number, column=index)
            if cell.number_format != TEXT_FORMAT or cell.font.b:
                found.append(f"cell {cell.coordinate}: format {cell.number_format!r} bold {cell.font.b}")
            if text == "":
                if cell.value is not None:
                    found.append(f"cell {cell.coordinate}: {cell.value!r}, expected empty")
            elif cell.value != text or cell.data_type != "s":
                found.append(f"cell {cell.coordinate}: {cell.value!r} ({cell.data_type}), expected {text!r}")
    return found


def main():
    workbook_path, expected_path = sys.argv[1:3]
    with open(expected_path, encoding="utf-8") as f:
        expected_rows = json.load(f)
    found = differences(workbook_path, expected_rows)
    for line in found:
        print(line, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
