#include "reports/summary_list.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "prepared_items.hpp"
#include "reports/prepare.hpp"

namespace quarvesto::reports {
namespace {

using testing::itemsOf;
using testing::onlyItemOf;
using testing::Placed;
using testing::sameBox;

constexpr qreal kMargin = 10;
constexpr qreal kPageBottom = 200;  // landscape A4 less the bottom margin
constexpr qreal kLine = 3.39;
const QColor kSlateGrey(112, 128, 144);

PreparedReport preparedList(const QStringList& lines) {
  ReportTemplate list = summaryListTemplate();
  fillSummaryList(list, "Riepilogo Note Spese", lines, QDate(2024, 3, 5));
  return prepare(list);
}

QStringList numberedLines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i)
    lines << QStringLiteral("%1  Rossi Mario      Torino").arg(i, 4, 10, QLatin1Char('0'));
  return lines;
}

void expectTitleAndFooter(const PreparedReport& list, qreal footerBandTop) {
  const std::vector<Placed> titles = itemsOf(list, "txtTitolo");
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0].page, 0u);
  const DrawItem& title = *titles[0].item;
  EXPECT_EQ(title.text, "Riepilogo Note Spese");
  EXPECT_PRED_FORMAT2(sameBox, title.box, QRectF(12, 11, 273, 5));
  EXPECT_EQ(title.font, (FontSpec{"Verdana", 9, true}));
  EXPECT_EQ(title.background, kSlateGrey);
  EXPECT_EQ(title.colour, QColor(Qt::white));
  EXPECT_EQ(title.alignment, Qt::AlignHCenter);

  const std::vector<Placed> footers = itemsOf(list, "txtPagina");
  ASSERT_EQ(footers.size(), 1u);
  EXPECT_EQ(footers[0].page, list.pages.size() - 1);
  const DrawItem& footer = *footers[0].item;
  EXPECT_EQ(footer.text, "Stampa eseguita in data 05/03/2024");
  EXPECT_PRED_FORMAT2(sameBox, footer.box, QRectF(13, footerBandTop + 2, 272, 5));
  EXPECT_EQ(footer.font, (FontSpec{"Verdana", 8, true}));
  EXPECT_EQ(footer.background, kSlateGrey);
}

TEST(SummaryList, ALongListGoesOnOverThePagesWithoutSplittingALine) {
  const QStringList lines = numberedLines(200);
  const PreparedReport list = preparedList(lines);
  EXPECT_EQ(list.name, "Riepilogo dati");
  EXPECT_EQ(list.orientation, QPageLayout::Landscape);
  EXPECT_EQ(list.paper, QSizeF(297, 210));

  // The title band takes 8 mm of the first page; each page holds the whole
  // lines that fit in the 190 mm inside its margins.
  const std::vector<Placed> printed = itemsOf(list, "txtRiepilogo");
  ASSERT_EQ(printed.size(), 200u);
  std::vector<int> perPage(list.pages.size());
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const DrawItem& line = *printed[i].item;
    ++perPage[printed[i].page];
    EXPECT_EQ(line.text, lines[static_cast<qsizetype>(i)]);
    EXPECT_EQ(line.font, (FontSpec{"Courier New", 8, false}));
    const qreal pageTop = printed[i].page == 0 ? kMargin + 8 : kMargin;
    const int onPage = perPage[printed[i].page] - 1;
    EXPECT_PRED_FORMAT2(sameBox, line.box, QRectF(13, pageTop + onPage * kLine, 273, kLine)) << "line " << i + 1;
    EXPECT_LE(line.box.bottom(), kPageBottom);
  }
  EXPECT_EQ(perPage, (std::vector<int>{53, 56, 56, 35}));
  expectTitleAndFooter(list, kMargin + 35 * kLine + 2.65);
}

TEST(SummaryList, AnEmptyListPrintsTheTitleAndTheFooterOnly) {
  const PreparedReport list = preparedList({});
  ASSERT_EQ(list.pages.size(), 1u);
  EXPECT_TRUE(itemsOf(list, "txtRiepilogo").empty());
  EXPECT_EQ(list.pages[0].items.size(), 2u);
  expectTitleAndFooter(list, kMargin + 8 + 2.65);
}

TEST(SummaryList, AFooterWithoutRoomUnderTheLastLineGoesOnANewPage) {
  // 53 lines fill the first page but for 0.33 mm: no room for the footer.
  const PreparedReport list = preparedList(numberedLines(53));
  ASSERT_EQ(list.pages.size(), 2u);
  EXPECT_EQ(itemsOf(list, "txtRiepilogo").back().page, 0u);
  expectTitleAndFooter(list, kMargin);
}

// A line too long for the page is neither wrapped nor cut: it is drawn whole,
// in a font just small enough; a line that fits keeps the list's font.
TEST(SummaryList, ALineWiderThanThePageIsNotWrappedNorCut) {
  const QString longTotal = QStringLiteral(
                                "Nota n. 1             Data: 02/03/2024  %1  Cel. %2  Scopo: %3  Tot. "
                                "spese: € 9999999999999,99")
                                .arg(QString(25, u'M'), QString(15, u'3'), QString(34, u'W'));
  const QString wide = QString(QLatin1Char('x')).repeated(400);
  const PreparedReport list = preparedList({longTotal, wide, "breve"});
  const std::vector<Placed> printed = itemsOf(list, "txtRiepilogo");
  ASSERT_EQ(printed.size(), 3u);
  for (std::size_t i = 0; i < 2; ++i) {
    const DrawItem& line = *printed[i].item;
    EXPECT_EQ(line.text, i == 0 ? longTotal : wide);
    EXPECT_LE(line.baseline.x() + line.width, line.box.right()) << "every character on the page: " << i;
    EXPECT_GT(line.width, 0.97 * line.box.width()) << "only as small as needed: " << i;
    EXPECT_LT(line.font.points, 8) << i;
  }
  EXPECT_EQ(printed[2].item->font.points, 8);
  EXPECT_PRED_FORMAT2(sameBox, printed[2].item->box, QRectF(13, 18 + 2 * kLine, 273, kLine));
}

void expectSameItems(const PreparedPage& actual, const PreparedPage& expected) {
  ASSERT_EQ(actual.items.size(), expected.items.size());
  for (std::size_t i = 0; i < actual.items.size(); ++i) {
    const DrawItem& a = actual.items[i];
    const DrawItem& e = expected.items[i];
    EXPECT_EQ(a.name, e.name) << i;
    EXPECT_EQ(a.text, e.text) << i;
    EXPECT_EQ(a.box, e.box) << i;
    EXPECT_EQ(a.baseline, e.baseline) << i;
    EXPECT_EQ(a.width, e.width) << i;
    EXPECT_EQ(a.font, e.font) << i;
    EXPECT_EQ(a.colour, e.colour) << i;
    EXPECT_EQ(a.background, e.background) << i;
  }
}

// Laid out as the lines come, the list has the pages of the list filled with
// all of them (line counts around page ends and a footer without room), and
// each page goes out as soon as a line starting below its end is read (the
// line after the one that crosses it): no more than a page of lines is held.
TEST(SummaryList, LaidOutAsTheLinesComeItHasTheSamePagesEachGoingOutAtOnce) {
  for (const int count : {0, 1, 52, 53, 54, 109, 110, 111, 200, 400}) {
    const QStringList lines = numberedLines(count);
    const PreparedReport whole = preparedList(lines);
    qsizetype read = 0;
    std::vector<PreparedPage> pages;
    std::vector<qsizetype> readBeforePage;
    prepareSummaryList(
        "Riepilogo Note Spese", QDate(2024, 3, 5),
        [&]() -> std::optional<QString> {
          if (read == lines.size()) return std::nullopt;
          return lines[read++];
        },
        [&](PreparedPage&& page) {
          readBeforePage.push_back(read);
          pages.push_back(std::move(page));
        });
    ASSERT_EQ(pages.size(), whole.pages.size()) << count << " lines";
    qsizetype printed = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE(::testing::Message() << count << " lines, page " << p + 1);
      expectSameItems(pages[p], whole.pages[p]);
      printed += std::count_if(pages[p].items.begin(), pages[p].items.end(),
                               [](const DrawItem& item) { return item.name == "txtRiepilogo"; });
      EXPECT_LE(readBeforePage[p], std::min(printed + 2, lines.size()));
    }
  }
}

}  // namespace
}  // namespace quarvesto::reports
