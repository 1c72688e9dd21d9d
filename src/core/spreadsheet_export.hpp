#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "record.hpp"

namespace quarvesto {

// One row of the export: the 16 cells from "Nota Spese n." to "Totale spese".
using ExportRow = std::array<std::string, 16>;

ExportRow exportRowOf(const TSchedaNota& note);
// The whole Note_Spese.xls content, in Windows-1252, without line breaks. Cell
// texts are trimmed; '<', '>' and '&' are written as entities so that the
// spreadsheet shows exactly the cell's text.
std::string spreadsheetBytes(const std::vector<ExportRow>& rows);
// Replaces the file with that content; a failure raises IoError.
void writeSpreadsheet(const std::filesystem::path& path, const std::vector<ExportRow>& rows);

}  // namespace quarvesto
