/*
 * Looks up drawn items by their template name in a prepared report and compares boxes with a small
 * tolerance, for the layout tests.
 */
#include "prepared_items.hpp"

namespace quarvesto::reports::testing {

// The pointers lead into `report`, so it must outlive the result and keep its items unchanged; a
// temporary report would leave them dangling.
std::vector<Placed> itemsOf(const PreparedReport& report, const QString& name) {
  std::vector<Placed> found;
  for (std::size_t page = 0; page < report.pages.size(); ++page)
    for (const DrawItem& item : report.pages[page].items)
      if (item.name == name) found.push_back({page, &item});
  return found;
}

const DrawItem* onlyItemOf(const PreparedReport& report, const QString& name) {
  const std::vector<Placed> found = itemsOf(report, name);
  if (found.size() == 1) return found.front().item;
  // ADD_FAILURE lets the function go on, so callers must check for nullptr before they use the
  // item.
  ADD_FAILURE() << found.size() << " items drawn from " << name.toStdString();
  return nullptr;
}

::testing::AssertionResult sameBox(const char* actualText, const char* expectedText, const QRectF& actual,
                                   const QRectF& expected) {
  constexpr qreal kTolerance = 0.01;
  // Position and size are compared number by number: 12.004 matches 12, 12.02 does not.
  const bool same = qAbs(actual.x() - expected.x()) < kTolerance && qAbs(actual.y() - expected.y()) < kTolerance &&
                    qAbs(actual.width() - expected.width()) < kTolerance &&
                    qAbs(actual.height() - expected.height()) < kTolerance;
  if (same) return ::testing::AssertionSuccess();
  const auto text = [](const QRectF& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
  };
  return ::testing::AssertionFailure() << actualText << " is " << text(actual) << ", " << expectedText << " is "
                                       << text(expected);
}

}  // namespace quarvesto::reports::testing
