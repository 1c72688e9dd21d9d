/*
 * Tells queue printing from file printing and hands a finished document to CUPS. The printer's
 * settings become name and value pairs, which in turn become the option array of the CUPS call. A
 * job number of zero raises PrintError with the queue, the title and the reason CUPS gives.
 */
#include "ui/services/print_queue.hpp"

#include <QByteArray>
#include <QFile>
#include <QPrintEngine>
#include <QPrinter>
#include <utility>
#include <vector>

#include "ui/services/cups_library.hpp"
#include "ui/services/printing_service.hpp"

namespace quarvesto::ui {

namespace {

// The key under which Qt's print engine keeps the system's options the dialog
// gathered (qcups_p.h, private to Qt).
constexpr auto kSystemOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// DuplexAuto follows the orientation: portrait turns on the long edge, landscape on the short one.
QByteArray sides(const QPrinter& printer) {
  switch (printer.duplex()) {
    case QPrinter::DuplexNone:
      break;
    case QPrinter::DuplexAuto:
      return printer.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                         : "two-sided-short-edge";
    case QPrinter::DuplexLongSide:
      return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
      return "two-sided-short-edge";
  }
  return "one-sided";
}

std::vector<std::pair<QByteArray, QByteArray>> jobSettings(const QPrinter& printer) {
  std::vector<std::pair<QByteArray, QByteArray>> settings{{"media", printer.pageLayout().pageSize().key().toUtf8()}};
  // A single copy adds neither option; three collated copies add copies=3 and Collate=True.
  if (printer.copyCount() > 1) {
    settings.emplace_back("copies", QByteArray::number(printer.copyCount()));
    if (printer.collateCopies()) settings.emplace_back("Collate", "True");
  }
  settings.emplace_back("sides", sides(printer));
  if (printer.pageLayout().orientation() == QPageLayout::Landscape) settings.emplace_back("landscape", "");
  // Name and value one after the other.
  const QStringList own = printer.printEngine()->property(kSystemOptions).toStringList();
  // A last name without a value is left out: five entries give two pairs.
  for (qsizetype i = 0; i + 1 < own.size(); i += 2) settings.emplace_back(own[i].toUtf8(), own[i + 1].toUtf8());
  return settings;
}

}  // namespace

// True needs an empty output file name, so ask before a temporary file is set, as printPages does.
bool printsToQueue(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty();
}

void submitToQueue(const QPrinter& printer, const QString& file) {
  auto settings = jobSettings(printer);
  std::vector<cups_option_t> options;
  // The options only point into the byte arrays of settings, which must stay alive and unchanged
  // until printFile returns.
  for (auto& [name, value] : settings) options.push_back({name.data(), value.data()});
  // An instance ("ufficio/bozze") prints on its queue: its own settings are among the options.
  const QByteArray queue = printer.printerName().section(u'/', 0, 0).toUtf8();
  const QByteArray title = printer.docName().toUtf8();
  const CupsLibrary& cups = cupsLibrary();
  if (cups.printFile(queue.constData(), QFile::encodeName(file).constData(), title.constData(),
                     static_cast<int>(options.size()), options.data()) == 0)
    throw PrintError("la coda di stampa \"" + queue.toStdString() + "\" non ha accettato \"" + title.toStdString() +
                     "\": " + cups.lastErrorString());
}

}  // namespace quarvesto::ui
