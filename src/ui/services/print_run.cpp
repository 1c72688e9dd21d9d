#include "ui/services/print_run.hpp"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryFile>

#include "reports/render.hpp"
#include "ui/services/print_progress.hpp"
#include "ui/services/print_queue.hpp"
#include "ui/services/printing_service.hpp"

namespace quarvesto::ui {

namespace {

// Paints every page while `progress` lets it; false when the user stopped it.
bool paintAll(const reports::PreparedReport& report, QPrinter& printer, PrintProgress& progress) {
  const bool whole = reports::render(report, printer, [&](std::size_t painted) {
    if (progress.advance(painted)) return true;
    printer.abort();
    return false;
  });
  if (whole && printer.printerState() == QPrinter::Error)
    throw PrintError("la stampante non ha accettato \"" + report.name.toStdString() + "\"");
  return whole;
}

// Qt's engine would hand a queue the pages painted before "Annulla", and drops
// the print system's answer: the pages are written into a file of our own
// (named without ".pdf", which would turn the printer into a PDF writer) and
// handed over once whole.
void printOnQueue(const reports::PreparedReport& report, QPrinter& printer, PrintProgress& progress) {
  QTemporaryFile document(QDir::temp().filePath(QStringLiteral("quarvesto-stampa-XXXXXX")));
  if (!document.open())
    throw PrintError("impossibile preparare la stampa in " + QDir::tempPath().toStdString() + ": " +
                     document.errorString().toStdString());
  printer.setOutputFileName(document.fileName());
  const auto backToQueue = qScopeGuard([&printer] { printer.setOutputFileName(QString()); });
  if (paintAll(report, printer, progress)) submitToQueue(printer, document.fileName());
}

}  // namespace

void printPages(QWidget* over, const reports::PreparedReport& report, QPrinter& printer) {
  PrintProgress progress(over, report.pages.size());
  if (printsToQueue(printer))
    printOnQueue(report, printer, progress);
  else if (!paintAll(report, printer, progress))
    QFile::remove(printer.outputFileName());
}

}  // namespace quarvesto::ui
