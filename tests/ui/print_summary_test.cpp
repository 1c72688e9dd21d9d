/*
 * Checks ui::printSummary through a printing service that records what it is given. A long list
 * must go straight to print as one report of several pages, without a preview, and a failing
 * printer must surface as an exception.
 */
#include "app/base/print_summary.hpp"

#include <gtest/gtest.h>

#include <QWidget>

#include "test_services.hpp"

namespace quarvesto::testing {
namespace {

// Goes page by page in item order, so a list split over pages comes back as one sequence; a name
// found on no page gives an empty vector.
std::vector<QString> textsOf(const reports::PreparedReport& report, const QString& name) {
  std::vector<QString> texts;
  for (const auto& page : report.pages)
    for (const auto& item : page.items)
      if (item.name == name) texts.push_back(item.text);
  return texts;
}

TEST(PrintSummary, PrintsTheTitleTheLinesInOrderAndTheClocksDate) {
  TestServices services;
  services.clock.date = QDate(2025, 2, 3);
  QWidget window;
  QStringList lines;
  for (int i = 1; i <= 120; ++i) lines << QStringLiteral("Nota n. %1").arg(i);
  ui::printSummary(&window, services.services(), QStringLiteral("Riepilogo Note Spese"), lines);

  ASSERT_EQ(services.printing.printed.size(), 1u);
  EXPECT_TRUE(services.printing.previewed.empty());
  const auto& report = services.printing.printed.front();
  EXPECT_GT(report.pages.size(), 1u);
  // A one-element vector also means that the title occurs once in the whole report, not once per
  // page.
  EXPECT_EQ(textsOf(report, "txtTitolo"), std::vector<QString>{"Riepilogo Note Spese"});
  EXPECT_EQ(textsOf(report, "txtPagina"), std::vector<QString>{"Stampa eseguita in data 03/02/2025"});
  const auto printed = textsOf(report, "txtRiepilogo");
  EXPECT_EQ(QStringList(printed.begin(), printed.end()), lines);
}

TEST(PrintSummary, APrinterFailureReachesTheCaller) {
  TestServices services;
  services.printing.fails = true;
  QWidget window;
  EXPECT_THROW(ui::printSummary(&window, services.services(), QStringLiteral("Riepilogo"), {}), ui::PrintError);
}

}  // namespace
}  // namespace quarvesto::testing
