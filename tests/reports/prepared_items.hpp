#pragma once

#include <gtest/gtest.h>

#include <QRectF>
#include <QString>
#include <vector>

#include "reports/prepared_report.hpp"

namespace quarvesto::reports::testing {

// Where an item of a prepared report is.
struct Placed {
  std::size_t page;  // from 0
  const DrawItem* item;
};

// Every item drawn from the template object `name`, page by page.
std::vector<Placed> itemsOf(const PreparedReport& report, const QString& name);

// The one item drawn from `name`, or nullptr (and a test failure) when there
// is none or more than one.
const DrawItem* onlyItemOf(const PreparedReport& report, const QString& name);

// Boxes in millimetres, equal to a hundredth: EXPECT_PRED_FORMAT2(sameBox, actual, expected).
::testing::AssertionResult sameBox(const char* actualText, const char* expectedText, const QRectF& actual,
                                   const QRectF& expected);

}  // namespace quarvesto::reports::testing
