/*
 * Checks ui::printSummary through recording services: the report it hands to the printer, the
 * error it lets out when printing fails, and the cursor in force along the way. The services go in
 * as a ui::UiServices, so a test can swap the clock and the printer for ones that note what they
 * see. The clock is asked for the date during layout and the printer is called after it, which
 * gives the cursor test two moments to look at in one call.
 */
#include "ui/print_summary.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <optional>

#include "test_services.hpp"

namespace quarvesto::testing {
namespace {

// Pages and items are walked in their own order, so a list spread over several pages comes back as
// one sequence; a name that matches nothing gives an empty one.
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
  // One match over all the pages, though the report must have more than one: the title is not
  // repeated.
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

// The override cursor at the moment one asks, none when there is none.
std::optional<Qt::CursorShape> overrideCursor() {
  const QCursor* cursor = QApplication::overrideCursor();
  return cursor ? std::optional(cursor->shape()) : std::nullopt;
}

// Notes the cursor when the list is dated, while it is laid out.
class CursorClock : public FixedClock {
 public:
  QDate today() const override {
    seen = overrideCursor();
    return FixedClock::today();
  }
  mutable std::optional<Qt::CursorShape> seen;
};

// Notes the cursor when the print dialog would open.
class CursorPrinter : public RecordingPrinter {
 public:
  void print(QWidget* parent, const reports::PreparedReport& report) override {
    seen = overrideCursor();
    RecordingPrinter::print(parent, report);
  }
  // Starts with a shape no check expects, so a print that was never called cannot pass for one
  // with no override cursor.
  std::optional<Qt::CursorShape> seen = Qt::BlankCursor;
};

TEST(PrintSummary, TheWaitCursorStandsWhileTheListIsLaidOutAndIsGoneForTheDialogAndAfterAFailure) {
  for (const bool fails : {false, true}) {
    TestServices services;
    CursorClock clock;
    CursorPrinter printer;
    printer.fails = fails;
    const ui::UiServices withCursors{services.messages, services.files, services.shell, clock,
                                     printer,           services.camera};
    QWidget window;
    try {
      ui::printSummary(&window, withCursors, QStringLiteral("Riepilogo"), {QStringLiteral("Nota n. 1")});
    } catch (const ui::PrintError&) {
      EXPECT_TRUE(fails);
    }
    EXPECT_EQ(clock.seen, Qt::WaitCursor) << fails;
    EXPECT_EQ(printer.seen, std::nullopt) << fails;
    // Qt keeps override cursors on a stack, so one left behind would still be found here.
    EXPECT_EQ(overrideCursor(), std::nullopt) << fails;
  }
}

}  // namespace
}  // namespace quarvesto::testing
