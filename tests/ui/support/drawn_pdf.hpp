#pragma once

#include <QImage>
#include <filesystem>

#include "reports/prepared_report.hpp"

namespace quarvesto::testing {

// The first page of a PDF file as poppler draws it, at 72 dots per inch; a
// null image when it cannot.
QImage drawnPage(const std::filesystem::path& pdf);

// The first page of `report` written to `pdf` as the command line writes its
// PDF files, drawn so.
QImage drawnPage(const reports::PreparedReport& report, const std::filesystem::path& pdf);

}  // namespace quarvesto::testing
