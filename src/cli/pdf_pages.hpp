#pragma once

#include <istream>

#include "pdf_request.hpp"

// The pages of the PDF program, filled from a request as the windows fill
// them when they print. Needs a QGuiApplication.
namespace quarvesto::cli {

// Writes the PDF file a request asks for, titled with what it shows ("Nota
// Spese N. 7"). A list takes its lines from `in`, where they follow the
// request, and is written a page at a time as they come. Raises ReportError
// for a field the page does not print, IoError naming the file, and what
// RequestLines raises.
void writeRequestedPdf(const PdfRequest& request, std::istream& in);

}  // namespace quarvesto::cli
