#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/spreadsheet_export.hpp"

namespace quarvesto::testing {

// Reads a Note_Spese.xlsx back with a real reader (openpyxl, read_workbook.py)
// and says what differs from the columns of the export followed by `rows`
// (an empty text is an empty cell); empty when nothing does.
std::string workbookDifferences(const std::filesystem::path& workbook, const std::vector<ExportRow>& rows);

}  // namespace quarvesto::testing
