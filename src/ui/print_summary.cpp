/*
 * Lays out a titled list as a report and hands it to the printing service.
 */
#include "ui/print_summary.hpp"

#include "reports/prepare.hpp"
#include "reports/summary_list.hpp"
#include "ui/wait_cursor.hpp"

namespace quarvesto::ui {

namespace {

reports::PreparedReport preparedList(const UiServices& services, const QString& title, const QStringList& lines) {
  // Ends with this function, whose result print() needs as an argument before it can start.
  const WaitCursor busy;
  reports::ReportTemplate list = reports::summaryListTemplate();
  reports::fillSummaryList(list, title, lines, services.clock.today());
  return reports::prepare(list);
}

}  // namespace

void printSummary(QWidget* parent, const UiServices& services, const QString& title, const QStringList& lines) {
  services.printing.print(parent, preparedList(services, title, lines));
}

}  // namespace quarvesto::ui
