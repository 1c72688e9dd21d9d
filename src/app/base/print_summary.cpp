/*
 * Prints a title and lines as a list: the summary template is filled, dated by the service clock,
 * prepared and sent to the printing service.
 */
#include "app/base/print_summary.hpp"

#include "reports/prepare.hpp"
#include "reports/summary_list.hpp"

namespace quarvesto::ui {

void printSummary(QWidget* parent, const UiServices& services, const QString& title, const QStringList& lines) {
  reports::ReportTemplate list = reports::summaryListTemplate();
  reports::fillSummaryList(list, title, lines, services.clock.today());
  services.printing.print(parent, reports::prepare(list));
}

}  // namespace quarvesto::ui
