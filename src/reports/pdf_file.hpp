#pragma once

#include <filesystem>

#include "reports/prepared_report.hpp"

namespace quarvesto::reports {

// Writes the prepared report as a PDF document titled with the report's name,
// its fonts embedded, replacing `path` in one step: on a failure the file is
// as it was and no temporary file remains. Raises IoError naming `path`, or
// ReportError when the pages cannot be painted.
void writePdf(const PreparedReport& report, const std::filesystem::path& path);

}  // namespace quarvesto::reports
