// quarvesto-pdf: writes the PDF files quarvesto-cli asks for on standard
// input (pdf_request.hpp), one after the other, until the input ends. It is
// started by quarvesto-cli, not by hand.
#include <QGuiApplication>
#include <iostream>

#include "cli_error.hpp"
#include "core/io_error.hpp"
#include "pdf_pages.hpp"
#include "pdf_request.hpp"
#include "reports/report_template.hpp"

namespace {

using namespace quarvesto;
using namespace quarvesto::cli;

int fail(ExitCode code, const std::string& message) {
  std::cerr << "quarvesto-cli: " << message << '\n';
  return code;
}

int writeRequests(std::istream& in) {
  bool progressShown = false;
  while (const auto request = readRequest(in)) {
    try {
      writeRequestedPdf(*request, in);
    } catch (const IoError& e) {
      return fail(kAccess, "impossibile scrivere il file PDF " + request->out.string() + ": " + e.reason());
    }
    // quarvesto-cli asks for progress only when standard error is a terminal.
    if (!request->progress.empty()) {
      std::cerr << '\r' << request->progress << "\033[K" << std::flush;
      progressShown = true;
    }
  }
  if (progressShown) std::cerr << '\n';
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  // Qt's own notes (a missing XDG_RUNTIME_DIR, font lookups) are not the
  // user's business: standard error carries only the tool's messages.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  try {
    return writeRequests(std::cin);
  } catch (const PdfRequestCut&) {
    // quarvesto-cli stopped on a failure of its own, which it tells.
    return kAccess;
  } catch (const reports::ReportError& e) {
    return fail(kUsage, std::string("pagina non stampabile: ") + e.what());
  } catch (const PdfRequestError& e) {
    return fail(kUsage, e.what());
  }
}
