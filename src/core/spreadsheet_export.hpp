#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "archive_file.hpp"
#include "export_columns.hpp"
#include "record.hpp"

namespace quarvesto {

// One row of the export: the 16 cells from "Nota Spese n." to "Totale spese".
using ExportRow = std::array<std::string, kExportFileColumns.size()>;

ExportRow exportRowOf(const TSchedaNota& note);
// The rows of the export: one per note, in the order of the file. An empty or
// missing archive gives ten empty rows, which the export window shows and
// writes; a missing archive is not created.
std::vector<ExportRow> exportRows(const NoteArchive& archive);
// The same rows one at a time, reading only the exported fields, so that an
// archive of any size is exported in little memory.
void forEachExportRow(const NoteArchive& archive, const std::function<void(const ExportRow&)>& visit);
// The whole Note_Spese.xls content, in Windows-1252, without line breaks. Cell
// texts are trimmed; '<', '>' and '&' are written as entities and every data
// cell is marked as text, so that the spreadsheet shows exactly the cell's text.
std::string spreadsheetBytes(const std::vector<ExportRow>& rows);
// Replaces the file with that content; a failure raises IoError.
void writeSpreadsheet(const std::filesystem::path& path, const std::vector<ExportRow>& rows);
// The same for the rows of the archive, read and written a block at a time, so
// that an archive of any size is exported in little memory.
void writeSpreadsheet(const std::filesystem::path& path, const NoteArchive& archive);

}  // namespace quarvesto
