/*
 * Turns the first page of a PDF into an image by running pdftoppm, which must be installed, and
 * reading the PNG it writes beside the PDF.
 */
#include "drawn_pdf.hpp"

#include <QProcess>
#include <QString>

#include "reports/pdf_file.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto::testing {

QImage drawnPage(const std::filesystem::path& pdf) {
  std::filesystem::path drawn = pdf;
  drawn.replace_extension();
  const int status = QProcess::execute(QStringLiteral("pdftoppm"), {"-r", "72", "-png", "-singlefile", "-f", "1", "-l",
                                                                    "1", ui::fromPath(pdf), ui::fromPath(drawn)});
  if (status != 0) return {};
  // The tool adds the ending itself: a.pdf is drawn to a.png.
  return QImage(ui::fromPath(drawn) + ".png");
}

QImage drawnPage(const reports::PreparedReport& report, const std::filesystem::path& pdf) {
  reports::writePdf(report, pdf);
  return drawnPage(pdf);
}

}  // namespace quarvesto::testing
