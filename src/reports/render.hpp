#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <cstddef>
#include <functional>

#include "reports/prepared_report.hpp"

namespace quarvesto::reports {

// The whole sheet of A4 paper in the report's orientation, without margins:
// the items carry their own.
QPageLayout pageLayout(const PreparedReport& report);

// Told how many pages are painted so far, after each page; false stops the
// painting there.
using PagePainted = std::function<bool(std::size_t painted)>;

// Paints the prepared pages on `device` (a QPrinter for paper and preview, a
// QPdfWriter), one device page each, after giving it pageLayout(), and ends
// the painting. Returns false when `pagePainted` stopped it before the last
// page. Raises ReportError when the device cannot be painted on or reports an
// error when the painting ends.
bool render(const PreparedReport& report, QPagedPaintDevice& device, const PagePainted& pagePainted = {});

}  // namespace quarvesto::reports
