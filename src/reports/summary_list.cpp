/*
 * Builds the landscape list and fills it by one of two routes. fillSummaryList() puts all the
 * lines into the template with heights to match, ready for prepare(). prepareSummaryList() fills
 * in none, then lets PageLayout pull them from a source and hand finished pages to the sink. Both
 * rely on the object and band names given in summaryListTemplate().
 */
#include "reports/summary_list.hpp"

#include "reports/page_colours.hpp"
#include "reports/page_objects.hpp"

namespace quarvesto::reports {

namespace {

// Shared by the template, the height setting and the choice of growingBand(), which must all mean
// the same band.
const QString kListBand = QStringLiteral("MasterData");

// Below the last line, before the footer.
constexpr qreal kBodyPadding = 2.65;  // millimetres

Band band(const QString& name, qreal height, PageObjects& objects, bool canSplit = false) {
  return {.name = name, .height = height, .canSplit = canSplit, .objects = objects.take()};
}

}  // namespace

ReportTemplate summaryListTemplate() {
  const QColor slateGrey(kSlateGrey);
  const TextLook heading = textLook("Verdana", 9, kBold, Qt::AlignHCenter, Qt::white, slateGrey);
  const TextLook body = textLook("Courier New", 8, kRegular, Qt::AlignLeft);
  const TextLook footer = textLook("Verdana", 8, kBold, Qt::AlignHCenter, Qt::white, slateGrey);

  PageObjects title;
  title.field("txtTitolo", {2, 1, 273, 5}, heading, "Riepilogo");
  PageObjects lines;
  // The band's only object, as growingBand() requires. Its 27 mm and the band's 28 are replaced on
  // filling.
  lines.lines("txtRiepilogo", {3, 0, 273, 27}, body, kSummaryLineHeight);
  PageObjects date;
  date.field("txtPagina", {3, 2, 272, 5}, footer, "Stampa eseguita in data");

  return {.name = QStringLiteral("Riepilogo dati"),
          .orientation = QPageLayout::Landscape,
          .bands = {band("ReportTitle", 8, title), band(kListBand, 28, lines, true), band("Footer", 8, date)}};
}

void fillSummaryList(ReportTemplate& list, const QString& title, const QStringList& lines, const QDate& printedOn) {
  // Ten lines give a text of 33.9 mm and a band of 36.55 mm; no lines give 0 and 2.65.
  const qreal height = kSummaryLineHeight * static_cast<qreal>(lines.size());
  list.setText("txtTitolo", title);
  list.setLines("txtRiepilogo", lines);
  list.setHeight("txtRiepilogo", height);
  // A band's height does not follow its text's, so each is set.
  list.setHeight(kListBand, height + kBodyPadding);
  list.setText("txtPagina", "Stampa eseguita in data " + printedOn.toString(QStringLiteral("dd/MM/yyyy")));
}

void prepareSummaryList(const QString& title, const QDate& printedOn, const LineSource& next, const PageSink& sink) {
  ReportTemplate list = summaryListTemplate();
  // Filled without lines, the list band grows by a line height with each one.
  fillSummaryList(list, title, {}, printedOn);
  PageLayout layout(list, sink);
  for (const Band& band : list.bands) {
    if (band.name == kListBand)
      layout.growingBand(band, next);
    else
      layout.band(band);
  }
  // Sends the last page, which the layout holds back until now.
  layout.finish();
}

}  // namespace quarvesto::reports
