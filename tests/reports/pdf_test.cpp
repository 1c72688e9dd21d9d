/*
 * Follows prepared reports into real PDF files and reads them back with the poppler tools: page
 * count and size, texts, embedded fonts, word positions and the ink on a drawn page. Files go into
 * a temporary folder made by each test, so the tests do not share output. They also cover stopping
 * between pages, painting on a printer with other settings, and what a failed write leaves on
 * disk. The tools must be installed for the checks to pass.
 */
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <numeric>

#include "core/io_error.hpp"
#include "reports/note_page.hpp"
#include "reports/pdf_file.hpp"
#include "reports/prepare.hpp"
#include "reports/render.hpp"
#include "reports/summary_list.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto::reports {
namespace {

using quarvesto::testing::TempFolder;

// What a poppler tool prints about `pdf`.
QString poppler(const char* tool, QStringList arguments) {
  // Failures are reported but do not end the helper, so the caller still gets a text, possibly
  // empty, and goes on to its own checks.
  QProcess process;
  process.start(QString::fromLatin1(tool), arguments);
  EXPECT_TRUE(process.waitForFinished(60000)) << tool;
  EXPECT_EQ(process.exitCode(), 0) << tool << ": " << process.readAllStandardError().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

QString path(const std::filesystem::path& file) {
  return QString::fromStdString(file.string());
}

// The fonts pdffonts lists as embedded, without their subset tags.
QStringList embeddedFonts(const std::filesystem::path& pdf) {
  QStringList fonts;
  const QStringList lines = poppler("pdffonts", {path(pdf)}).split('\n', Qt::SkipEmptyParts);
  for (const QString& line : lines.mid(2)) {
    // Read from the end, because the type may take two words: "ABCDEF+LiberationSans CID TrueType
    // Identity-H yes yes yes 8 0" has 9 columns with emb at index 4, while a one-word type gives 8
    // columns with emb at index 3.
    const QStringList columns = line.split(' ', Qt::SkipEmptyParts);
    // name, type (one or two words), encoding, emb, sub, uni, object number, generation
    if (columns.size() >= 8 && columns[columns.size() - 5] == "yes") fonts << columns[0].section('+', -1);
  }
  return fonts;
}

// The colon is part of the search, so "Page" would not match "Pages:". A key that is not there
// gives an empty text.
QString infoLine(const QString& info, const QString& key) {
  for (const QString& line : info.split('\n'))
    if (line.startsWith(key + ':')) return line.mid(key.size() + 1).trimmed();
  return {};
}

TEST(PdfFile, TheNotePageIsWrittenWithItsTextsInEmbeddedLiberationFonts) {
  const TempFolder folder;
  ReportTemplate page = notePageTemplate();
  // Fields left out keep the page's design, and an empty date still leaves its prefix on the
  // paper.
  fillNotePage(page, {{"txtNumNota", "17"},
                      {"txtDipendente", "Rossi Mario"},
                      {"txtDocumenti01", "[Biglietto] treno"},
                      {"txtImporto01", "45,80"},
                      {"txtDataRie", ""}});
  writePdf(prepare(page), folder / "nota.pdf");

  const QString info = poppler("pdfinfo", {path(folder / "nota.pdf")});
  EXPECT_EQ(infoLine(info, "Title"), "Nota Spese");
  EXPECT_EQ(infoLine(info, "Pages"), "1");
  // 210 mm / 25.4 x 72 gives 595.3 points, and 297 mm gives 841.9.
  EXPECT_EQ(infoLine(info, "Page size"), "595 x 842 pts (A4)");

  const QString text = poppler("pdftotext", {"-layout", path(folder / "nota.pdf"), "-"});
  for (const char* expected : {"NOTA SPESE N. 17", "Rossi Mario", "[Biglietto] treno", "45,80",
                               "DATA RIENTRO:", "SPESE SOSTENUTE", "Il Dipendente", "(firma per esteso e leggibile)"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

  // The items ask for Arial; what must be embedded are the Liberation faces that take its place,
  // regular and bold.
  const QStringList fonts = embeddedFonts(folder / "nota.pdf");
  EXPECT_TRUE(fonts.contains("LiberationSans-Bold")) << fonts.join(", ").toStdString();
  EXPECT_TRUE(fonts.contains("LiberationSans")) << fonts.join(", ").toStdString();
}

TEST(PdfFile, TheListHasOneLandscapePagePerPreparedPage) {
  const TempFolder folder;
  ReportTemplate list = summaryListTemplate();
  QStringList lines;
  // Numbers are padded to three digits, "001" to "130", so that no line's text is contained in
  // another's.
  for (int i = 1; i <= 130; ++i) lines << QStringLiteral("Riga %1 dell'elenco").arg(i, 3, 10, QLatin1Char('0'));
  fillSummaryList(list, "Riepilogo schede dipendenti in archivio", lines, QDate(2024, 12, 31));
  const PreparedReport prepared = prepare(list);
  ASSERT_EQ(prepared.pages.size(), 3u);
  writePdf(prepared, folder / "elenco.pdf");

  const QString info = poppler("pdfinfo", {path(folder / "elenco.pdf")});
  EXPECT_EQ(infoLine(info, "Title"), "Riepilogo dati");
  EXPECT_EQ(infoLine(info, "Pages"), "3");
  EXPECT_EQ(infoLine(info, "Page size"), "842 x 595 pts (A4)");

  const QString lastPage = poppler("pdftotext", {"-f", "3", "-l", "3", path(folder / "elenco.pdf"), "-"});
  EXPECT_TRUE(lastPage.contains("Riga 130 dell'elenco"));
  EXPECT_TRUE(lastPage.contains("Stampa eseguita in data 31/12/2024"));
  EXPECT_FALSE(lastPage.contains("Riga 109 dell'elenco"));

  const QStringList fonts = embeddedFonts(folder / "elenco.pdf");
  EXPECT_TRUE(fonts.contains("LiberationMono")) << fonts.join(", ").toStdString();
  EXPECT_TRUE(fonts.contains("DejaVuSans-Bold")) << fonts.join(", ").toStdString();
}

struct PlacedWord {
  QString text;
  QRectF box;  // points
};

// Each word on the pages with its box, as pdftotext finds them.
std::vector<PlacedWord> placedWords(const std::filesystem::path& pdf) {
  // Matches one word element of the -bbox output: groups 1 to 4 are the left, top, right and
  // bottom edges, group 5 the text up to the next tag.
  static const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re");
  std::vector<PlacedWord> words;
  for (const QRegularExpressionMatch& match : word.globalMatch(poppler("pdftotext", {"-bbox", path(pdf), "-"})))
    words.push_back({match.captured(5), QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                               QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()))});
  return words;
}

TEST(PdfFile, PaintingStopsAfterThePageWhereItIsToldToAndTheDocumentEndsThere) {
  const TempFolder folder;
  PreparedReport report = prepare(notePageTemplate());
  report.pages.resize(4, report.pages.front());
  // Stopped after the second page, and never.
  for (const std::size_t stopAfter : {std::size_t{2}, std::size_t{5}}) {
    // With 2 the callback refuses to go on after page 2, so 2 pages are painted and render returns
    // false. With 5 it never refuses, so min(5, 4) = 4 pages are painted and render returns true.
    const std::size_t painted = std::min(stopAfter, report.pages.size());
    const std::filesystem::path file = folder / ("fino_a_" + std::to_string(stopAfter) + ".pdf");
    QPdfWriter writer(path(file));
    std::vector<std::size_t> told;
    // Gets the page number, counted from 1; returning false ends the painting after that page.
    const bool whole = render(report, writer, [&](std::size_t page) {
      told.push_back(page);
      return page != stopAfter;
    });
    EXPECT_EQ(whole, painted == report.pages.size());
    std::vector<std::size_t> expected(painted);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(told, expected);
    // The writer still exists here, so render itself must have completed the file by the time it
    // returns.
    EXPECT_EQ(infoLine(poppler("pdfinfo", {path(file)}), "Pages"), QString::number(painted));
  }
}

TEST(PdfFile, APrinterOfAnotherResolutionGetsTheSamePage) {
  const TempFolder folder;
  ReportTemplate page = notePageTemplate();
  fillNotePage(page, {{"txtNumNota", "17"},
                      {"txtDipendente", "Rossi Mario"},
                      {"txtImporto01", "45,80"},
                      {"txtAnnotazioni", "Rientro previsto in giornata, con il treno delle 18.40 da Torino"}});
  const PreparedReport note = prepare(page);
  writePdf(note, folder / "scrittore.pdf");
  // Screen resolution, and margins of its own.
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path(folder / "stampante.pdf"));
  // Different from the page's own 10 mm, so a layout placed from the printer's margins would land
  // 5 mm off.
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  render(note, printer);

  const std::vector<PlacedWord> written = placedWords(folder / "scrittore.pdf");
  const std::vector<PlacedWord> printed = placedWords(folder / "stampante.pdf");
  // Without this, two files in which no words were found would pass as equal. The equal count is
  // asserted next because the loop pairs words by index.
  ASSERT_GT(written.size(), 50u);
  ASSERT_EQ(printed.size(), written.size());
  constexpr qreal kTolerance = 0.3;  // points, about 0.1 mm
  for (std::size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(written[i].text.toStdString());
    EXPECT_EQ(printed[i].text, written[i].text);
    EXPECT_NEAR(printed[i].box.left(), written[i].box.left(), kTolerance);
    EXPECT_NEAR(printed[i].box.right(), written[i].box.right(), kTolerance);
    EXPECT_NEAR(printed[i].box.top(), written[i].box.top(), kTolerance);
  }
}

// The paper as pdftoppm draws it, one grey byte a pixel at 1 pixel a millimetre.
QImage paper(const std::filesystem::path& pdf) {
  // 25.4 dots an inch are one a millimetre. -singlefile leaves the page number out of the name, so
  // the picture is pagina.png next to the PDF.
  poppler("pdftoppm", {"-png", "-gray", "-r", "25.4", "-singlefile", path(pdf), path(pdf.parent_path() / "pagina")});
  return QImage(path(pdf.parent_path() / "pagina.png"));
}

TEST(PdfFile, TextLongerThanItsBoxIsCutAtTheBoxOnPaper) {
  const TempFolder folder;
  ReportTemplate page{.name = "Prova"};
  // Sixty letters at 28 points run far past the 50 mm box. The box is given inside the margins, so
  // on the paper it starts at 50, 50.
  page.objects.push_back({.kind = ReportObject::Kind::Text,
                          .name = "txtLungo",
                          .box = {40, 40, 50, 10},
                          .look = {.font = {"Arial", 28, true}},
                          .lines = {QString(QLatin1Char('W')).repeated(60)}});
  writePdf(prepare(page), folder / "taglio.pdf");

  const QImage image = paper(folder / "taglio.pdf");
  ASSERT_EQ(image.width(), 210);
  int inside = 0;
  int outside = 0;
  const QRect box(50, 50, 50, 10);  // the paper's millimetres
  // A pixel darker than mid-grey counts as ink. One pixel around the box is allowed for smoothed
  // edges, so ink may lie from 49 to 100 across and 49 to 60 down. The count inside shows that the
  // page is not simply blank.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++(box.adjusted(-1, -1, 1, 1).contains(x, y) ? inside : outside);
  EXPECT_GT(inside, 100);
  EXPECT_EQ(outside, 0);
}

TEST(PdfFile, AnExistingFileIsReplacedWholeAndAFailedWriteLeavesNothingBehind) {
  const TempFolder folder;
  const PreparedReport note = prepare(notePageTemplate());
  quarvesto::testing::writeBytes(folder / "nota.pdf", "vecchio");
  writePdf(note, folder / "nota.pdf");
  EXPECT_TRUE(quarvesto::testing::readBytes(folder / "nota.pdf").starts_with("%PDF-"));

  // A folder under the target's name makes the write fail. Afterwards only the two known entries
  // may be there, so no partly written or temporary file stays behind.
  std::filesystem::create_directory(folder / "cartella.pdf");
  EXPECT_THROW(writePdf(note, folder / "cartella.pdf"), IoError);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  // Directory order is unspecified, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"cartella.pdf", "nota.pdf"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder / "cartella.pdf"));
}

}  // namespace
}  // namespace quarvesto::reports
