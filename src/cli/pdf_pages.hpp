#pragma once

#include "pdf_request.hpp"
#include "reports/prepared_report.hpp"

// The pages of the PDF program, filled from a request as the windows fill
// them when they print. Needs a QGuiApplication.
namespace quarvesto::cli {

// The page laid out, titled with what it shows ("Nota Spese N. 7"). Raises
// ReportError for a field the page does not print.
reports::PreparedReport preparedPage(const PdfRequest& request);

}  // namespace quarvesto::cli
