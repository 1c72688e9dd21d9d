#pragma once

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "reports/prepared_report.hpp"

namespace quarvesto::reports {

// The whole sheet of A4 paper in the report's orientation, without margins:
// the items carry their own.
QPageLayout pageLayout(const PreparedReport& report);

// Told how many pages are painted so far, after each page; false stops the
// painting there.
using PagePainted = std::function<bool(std::size_t painted)>;

// Paints pages on `device` one at a time, after giving it the frame's
// pageLayout(): the painting starts with the first page and ends with end().
// Raises ReportError when the device cannot be painted on or reports an error
// when the painting ends.
class PageRenderer {
 public:
  PageRenderer(const PreparedReport& frame, QPagedPaintDevice& device);
  ~PageRenderer();
  PageRenderer(const PageRenderer&) = delete;
  PageRenderer& operator=(const PageRenderer&) = delete;

  void paint(const PreparedPage& page);
  void end();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Paints the prepared pages on `device` (a QPrinter for paper and preview, a
// QPdfWriter), one device page each, after giving it pageLayout(), and ends
// the painting. Returns false when `pagePainted` stopped it before the last
// page. Raises ReportError when the device cannot be painted on or reports an
// error when the painting ends.
bool render(const PreparedReport& report, QPagedPaintDevice& device, const PagePainted& pagePainted = {});

}  // namespace quarvesto::reports
