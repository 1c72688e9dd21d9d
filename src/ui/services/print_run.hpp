#pragma once

class QPrinter;
class QWidget;

namespace quarvesto::reports {
struct PreparedReport;
}

namespace quarvesto::ui {

// Prints `report` on `printer` as the print dialog left it, showing progress
// over `over` for a long report. "Annulla" stops the print and leaves nothing:
// no job for a queue, no file for print to file. Raises PrintError when the
// printer reports an error or the print system refuses the job, and
// reports::ReportError when the pages cannot be painted.
void printPages(QWidget* over, const reports::PreparedReport& report, QPrinter& printer);

}  // namespace quarvesto::ui
