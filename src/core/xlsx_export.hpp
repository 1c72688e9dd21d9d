#pragma once

#include <filesystem>
#include <vector>

#include "archive_file.hpp"
#include "spreadsheet_export.hpp"

namespace quarvesto {

// Note_Spese.xlsx: one worksheet "Riepilogo Note Spese" with the columns of the
// export (titles in bold, widths from the export's pixels), then one row per
// ExportRow. Every cell is text as typed, trimmed, numbers and dates included
// ("007" stays "007"). The file is replaced whole or not at all; every failure
// raises IoError naming `path`.
void writeWorkbook(const std::filesystem::path& path, const std::vector<ExportRow>& rows);
// The rows of exportRows(archive), read a block at a time.
void writeWorkbook(const std::filesystem::path& path, const NoteArchive& archive);

}  // namespace quarvesto
