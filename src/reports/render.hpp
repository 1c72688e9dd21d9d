#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>

#include "reports/prepared_report.hpp"

namespace quarvesto::reports {

// The whole sheet of A4 paper in the report's orientation, without margins:
// the items carry their own.
QPageLayout pageLayout(const PreparedReport& report);

// Paints the prepared pages on `device` (a QPrinter for paper and preview, a
// QPdfWriter), one device page each, after giving it pageLayout(). Raises
// ReportError when the device cannot be painted on.
void render(const PreparedReport& report, QPagedPaintDevice& device);

}  // namespace quarvesto::reports
