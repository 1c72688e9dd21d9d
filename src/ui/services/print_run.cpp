#include "ui/services/print_run.hpp"

#include <QDir>
#include <QPrinter>
#include <QScopeGuard>
#include <QTemporaryFile>

#include "core/file_write.hpp"
#include "core/io_error.hpp"
#include "reports/render.hpp"
#include "ui/qt_text.hpp"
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

// Print to file: the pages go into a document of our own and replace the
// chosen file only once whole, as every whole-file write of the program does;
// "Annulla" or a failure leave a file that was there as it was.
void printToFile(const reports::PreparedReport& report, QPrinter& printer, PrintProgress& progress) {
  const QString chosen = printer.outputFileName();
  QTemporaryFile document(QDir::temp().filePath(QStringLiteral("quarvesto-stampa-XXXXXX.pdf")));
  if (!document.open())
    throw PrintError("impossibile preparare la stampa in " + QDir::tempPath().toStdString() + ": " +
                     document.errorString().toStdString());
  printer.setOutputFileName(document.fileName());
  const auto backToChosen = qScopeGuard([&printer, &chosen] { printer.setOutputFileName(chosen); });
  if (!paintAll(report, printer, progress)) return;
  try {
    FileReplacement replacement(toPath(chosen));
    constexpr qint64 kBlock = 1 << 20;
    while (!document.atEnd()) {
      const QByteArray block = document.read(kBlock);
      if (block.isEmpty() && !document.atEnd())
        throw PrintError("impossibile leggere la stampa preparata: " + document.errorString().toStdString());
      replacement.write(std::string_view(block.constData(), static_cast<std::size_t>(block.size())));
    }
    replacement.commit();
  } catch (const IoError& failure) {
    throw PrintError(failure.what());
  }
}

}  // namespace

void printPages(QWidget* over, const reports::PreparedReport& report, QPrinter& printer) {
  PrintProgress progress(over, report.pages.size());
  if (printsToQueue(printer))
    printOnQueue(report, printer, progress);
  else
    printToFile(report, printer, progress);
}

}  // namespace quarvesto::ui
