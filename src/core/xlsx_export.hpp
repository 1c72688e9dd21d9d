#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "archive_file.hpp"
#include "spreadsheet_export.hpp"

namespace quarvesto {

// The rows of an Excel worksheet, the title row included.
inline constexpr std::size_t kWorksheetRows = 1'048'576;
inline constexpr std::string_view kWorksheetRowsText =
    "un foglio di Excel contiene al massimo 1.048.576 righe, quella dei titoli compresa";

// Note_Spese.xlsx: one worksheet "Riepilogo Note Spese" with the columns of the
// export (titles in bold, widths from the export's pixels), then one row per
// ExportRow. Every cell is text as typed, trimmed, numbers and dates included
// ("007" stays "007"); a NUL byte is written as Excel's escape "_x0000_", as
// the other control characters are. More rows than a sheet holds under its
// title row are refused before anything is written. The file is replaced
// whole or not at all; every failure raises IoError naming `path`, but for a
// libxlsxwriter that cannot be loaded: LibraryError (library_error.hpp).
void writeWorkbook(const std::filesystem::path& path, const std::vector<ExportRow>& rows);
// The rows of exportRows(archive), read a block at a time. `checkpoint` is
// called between rows and before the file is replaced: what it throws ends the
// export with nothing written and the run's scratch folder removed.
void writeWorkbook(
    const std::filesystem::path& path, const NoteArchive& archive, const std::function<void()>& checkpoint = [] {});

}  // namespace quarvesto
