#pragma once

#include <filesystem>
#include <functional>

#include "reports/prepare.hpp"
#include "reports/prepared_report.hpp"

namespace quarvesto::reports {

// Writes the prepared report as a PDF document titled with the report's name,
// its fonts embedded, replacing `path` in one step: on a failure the file is
// as it was and no temporary file remains. Raises IoError naming `path`, or
// ReportError when the pages cannot be painted.
void writePdf(const PreparedReport& report, const std::filesystem::path& path);

// Hands its pages to the sink in order, laying each one out as it goes.
using PageSource = std::function<void(const PageSink&)>;

// The same for a document whose pages `source` lays out: each page is written
// as soon as it is handed over, so that a document of any length takes the
// memory of a page. `frame` gives the name, orientation and paper.
void writePdf(const PreparedReport& frame, const PageSource& source, const std::filesystem::path& path);

}  // namespace quarvesto::reports
