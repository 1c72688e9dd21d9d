#pragma once

#include <exception>
#include <functional>
#include <stdexcept>

#include "reports/prepared_report.hpp"

class QWidget;

namespace quarvesto::ui {

// A prepared report that could not reach the printer.
class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Told, over the preview, that printing from it failed; the preview stays open.
using PrintFailed = std::function<void(QWidget* preview, const std::exception& failure)>;

// Paper and screen for the prepared reports. A failure raises PrintError, or
// reports::ReportError when the pages cannot be painted.
class PrintingService {
 public:
  virtual ~PrintingService() = default;

  // The system's print dialog over `parent`, on the default printer ("print to
  // file" makes a PDF where no printer is installed), then the pages. Cancelling
  // the dialog prints nothing and is no failure. A long report shows its
  // progress, and its "Annulla" stops the print leaving nothing behind.
  virtual void print(QWidget* parent, const reports::PreparedReport& report) = 0;
  // The pages in a modal preview window at 100 %, which offers only print,
  // zoom, full screen and close; returns once the user has closed it. Its
  // print works as print() does and leaves the preview open; a failure of it
  // goes to `printFailed`.
  virtual void preview(QWidget* parent, const reports::PreparedReport& report, const PrintFailed& printFailed) = 0;
};

}  // namespace quarvesto::ui
