/*
 * Drives the preview and the print dialog of the Qt printing service as a user would. In each test
 * one callback opens a dialog and a second acts on it, and the name that comes back tells whether
 * the expected dialog appeared. Both tests use the same two-page landscape report.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QToolBar>

#include "app/base/services/qt_printing_service.hpp"
#include "gui.hpp"
#include "reports/note_page.hpp"
#include "reports/prepare.hpp"

namespace quarvesto::testing {
namespace {

// The note page twice over, on its side: a report that no printer's defaults
// would lay out by chance.
reports::PreparedReport twoLandscapePages() {
  // The template has to give at least one page, because its first page is copied to make the
  // second.
  reports::PreparedReport report = reports::prepare(reports::notePageTemplate());
  report.orientation = QPageLayout::Landscape;
  report.pages.push_back(report.pages.front());
  return report;
}

// Keeps the toolbar's order and leaves separators out, so comparing the list checks which actions
// exist and how they are arranged.
QStringList toolbarActions(QWidget* preview) {
  QStringList names;
  for (QAction* action : preview->findChild<QToolBar*>()->actions())
    if (!action->isSeparator()) names << action->objectName();
  return names;
}

TEST(QtPrintingServiceTest, ThePreviewShowsEveryPageAtActualSizeWithPrintZoomFullScreenAndClose) {
  const reports::PreparedReport report = twoLandscapePages();
  ui::QtPrintingService printing;
  // Set only inside the callback, so it stays false if the preview never appears.
  bool closed = false;
  const QString name =
      onNextModal([&] { printing.preview(nullptr, report); },
                  [&](QWidget* preview) {
                    auto* pages = preview->findChild<QPrintPreviewWidget*>();
                    EXPECT_EQ(pages->pageCount(), 2);
                    EXPECT_EQ(pages->orientation(), QPageLayout::Landscape);
                    // A factor of 1.0 alone could come from fitting the page to the window; the
                    // custom mode shows that the size is fixed.
                    EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::CustomZoom);
                    EXPECT_DOUBLE_EQ(pages->zoomFactor(), 1.0);
                    EXPECT_EQ(toolbarActions(preview), QStringList({"actZoom", "actZoomIndietro", "actZoomAvanti",
                                                                    "actStampa", "actSchermoIntero", "actChiudi"}));
                    preview->findChild<QAction*>("actSchermoIntero")->trigger();
                    EXPECT_TRUE(preview->isFullScreen());
                    // The same action is a toggle: the second trigger has to leave full screen.
                    preview->findChild<QAction*>("actSchermoIntero")->trigger();
                    EXPECT_FALSE(preview->isFullScreen());
                    preview->findChild<QAction*>("actChiudi")->trigger();
                    closed = !preview->isVisible();
                  });
  EXPECT_EQ(name, "dlgAnteprima");
  EXPECT_TRUE(closed);
}

TEST(QtPrintingServiceTest, CancellingThePrintDialogPrintsNothingAndIsNoFailure) {
  ui::QtPrintingService printing;
  // The no-throw check wraps print itself, because rejecting the dialog is what makes that call
  // return.
  const QString name = onNextModal([&] { EXPECT_NO_THROW(printing.print(nullptr, twoLandscapePages())); },
                                   [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  EXPECT_EQ(name, "dlgStampa");
}

}  // namespace
}  // namespace quarvesto::testing
