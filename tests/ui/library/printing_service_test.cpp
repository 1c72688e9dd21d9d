/*
 * Drives ui::QtPrintingService through its dialogs: the preview, the print dialog and the progress
 * window. The first two are modal and hold up the call that opens them, so a test gives
 * onNextModal two steps, one that makes the call and one that acts on the window it brings up, and
 * gets the window's name back. Reports come from the note page or the summary list. Accepted
 * prints go to files in a temporary folder, where the result can be checked on disk.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <filesystem>

#include "gui.hpp"
#include "reports/note_page.hpp"
#include "reports/prepare.hpp"
#include "reports/summary_list.hpp"
#include "support/temp_folder.hpp"
#include "ui/services/print_progress.hpp"
#include "ui/services/qt_printing_service.hpp"

namespace quarvesto::testing {
namespace {

// The note page twice over, on its side: a report that no printer's defaults
// would lay out by chance.
reports::PreparedReport twoLandscapePages() {
  reports::PreparedReport report = reports::prepare(reports::notePageTemplate());
  report.orientation = QPageLayout::Landscape;
  report.pages.push_back(report.pages.front());
  return report;
}

// The list of the search windows with this many pages.
reports::PreparedReport listOf(std::size_t pages) {
  // Lays the list out again with one more line each time until the page count matches, so the
  // tests need not know how many lines a page holds. The count asked for must be one that the
  // empty list or a longer one gives, or the loop does not end.
  reports::ReportTemplate list = reports::summaryListTemplate();
  QStringList lines;
  while (true) {
    // Filling changes the template it is given, so each attempt starts from an unfilled copy.
    reports::ReportTemplate attempt = list;
    reports::fillSummaryList(attempt, QStringLiteral("Riepilogo"), lines, QDate(2024, 5, 17));
    reports::PreparedReport report = reports::prepare(attempt);
    if (report.pages.size() == pages) return report;
    lines << QStringLiteral("Riga %1").arg(lines.size() + 1);
  }
}

// Accepts the print dialog with print to file into `path`.
void printToFile(QWidget* dialog, const std::filesystem::path& path) {
  const QString file = QString::fromStdString(path.string());
  // The widget must be a QPrintDialog, as the cast is not checked. The path is set on the printer
  // and, where the dialog has a file field, there too, so that the two agree when the dialog is
  // accepted.
  static_cast<QPrintDialog*>(dialog)->printer()->setOutputFileName(file);
  if (auto* name = dialog->findChild<QLineEdit*>("filename")) name->setText(file);
  static_cast<QDialog*>(dialog)->accept();
}

// Presses "Annulla" in the progress window as soon as it is shown, and keeps
// what it showed.
class ProgressCanceller : public QObject {
 public:
  // The progress window is made inside the print call and cannot be reached beforehand, so the
  // filter sits on the application, which sees events on their way to any widget. It must be in
  // place before printing starts.
  ProgressCanceller() { qApp->installEventFilter(this); }
  ~ProgressCanceller() override { qApp->removeEventFilter(this); }

  QString label;
  QString button;
  bool modal = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* progress = qobject_cast<QProgressDialog*>(watched);
    // The label doubles as the mark that a window was seen: once it is filled, later Show events
    // are passed over, so the button is pressed once.
    if (progress && event->type() == QEvent::Show && label.isEmpty()) {
      label = progress->labelText();
      modal = progress->windowModality() == Qt::ApplicationModal;
      auto* annulla = progress->findChild<QPushButton*>();
      button = annulla->text();
      // Pressed once the window takes events, between two pages.
      QMetaObject::invokeMethod(annulla, &QPushButton::click, Qt::QueuedConnection);
    }
    // The event goes on to the window, which still has to handle being shown.
    return false;
  }
};

QStringList toolbarActions(QWidget* preview) {
  QStringList names;
  for (QAction* action : preview->findChild<QToolBar*>()->actions())
    if (!action->isSeparator()) names << action->objectName();
  return names;
}

TEST(QtPrintingServiceTest, ThePreviewShowsEveryPageAtActualSizeWithPrintZoomFullScreenAndClose) {
  const reports::PreparedReport report = twoLandscapePages();
  ui::QtPrintingService printing;
  bool closed = false;
  const QString name =
      onNextModal([&] { printing.preview(nullptr, report, {}); },
                  [&](QWidget* preview) {
                    auto* pages = preview->findChild<QPrintPreviewWidget*>();
                    EXPECT_EQ(pages->pageCount(), 2);
                    EXPECT_EQ(pages->orientation(), QPageLayout::Landscape);
                    // Actual size means a custom zoom of exactly 1.0, not a mode that fits the
                    // page to the window.
                    EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::CustomZoom);
                    EXPECT_DOUBLE_EQ(pages->zoomFactor(), 1.0);
                    EXPECT_EQ(toolbarActions(preview), QStringList({"actZoom", "actZoomIndietro", "actZoomAvanti",
                                                                    "actStampa", "actSchermoIntero", "actChiudi"}));
                    // From the pages, Tab goes along the tool bar: every button is reached and named.
                    preview->activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
                    auto* view = preview->findChild<QGraphicsView*>();
                    EXPECT_FALSE(view->accessibleName().isEmpty());
                    // The walk starts on the pages and sends one Tab for each button, to whatever
                    // holds the focus at that moment.
                    view->setFocus(Qt::TabFocusReason);
                    QStringList reached;
                    for (QAction* action : preview->findChild<QToolBar*>()->actions()) {
                      if (action->isSeparator()) continue;
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                      QWidget* focused = QApplication::focusWidget();
                      EXPECT_FALSE(focused->accessibleName().isEmpty()) << action->objectName().toStdString();
                      // A stop outside the tool bar is listed under its class name, so the
                      // comparison after the loop fails and says where the focus went.
                      reached << (focused == preview->findChild<QToolBar*>()->widgetForAction(action)
                                      ? action->objectName()
                                      : focused->metaObject()->className());
                    }
                    EXPECT_EQ(reached, toolbarActions(preview));
                    // The same action goes into full screen and, triggered again, back out.
                    preview->findChild<QAction*>("actSchermoIntero")->trigger();
                    EXPECT_TRUE(preview->isFullScreen());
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
  // A rejected dialog has to end in a normal return, not in an exception.
  const QString name = onNextModal([&] { EXPECT_NO_THROW(printing.print(nullptr, twoLandscapePages())); },
                                   [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
  EXPECT_EQ(name, "dlgStampa");
}

// A file already there is replaced only by a whole print: "Annulla" leaves it
// as it was, and nothing else in its folder.
TEST(QtPrintingServiceTest, AShortReportPrintsWithoutProgressAndALongOneShowsItAndAnnullaLeavesTheFileAsItWas) {
  // The two page counts sit on either side of the limit: the first with a progress window and, one
  // page below it, the last without.
  const std::size_t kLong = ui::PrintProgress::kFromPages;
  const std::size_t kShort = kLong - 1;
  for (const bool existing : {false, true}) {
    for (const std::size_t pages : {kShort, kLong}) {
      const testing::TempFolder folder;
      const std::filesystem::path chosen = folder / "lista.pdf";
      if (existing) testing::writeBytes(chosen, "la stampa di ieri");
      const reports::PreparedReport report = listOf(pages);
      ui::QtPrintingService printing;
      // Made before the print, so its filter is there when the window comes, and anew in each
      // round, so its label starts empty.
      ProgressCanceller canceller;
      const QString name = onNextModal([&] { EXPECT_NO_THROW(printing.print(nullptr, report)); },
                                       [&](QWidget* dialog) { printToFile(dialog, chosen); });
      EXPECT_EQ(name, "dlgStampa");
      if (pages == kShort) {
        EXPECT_EQ(canceller.label, "") << "no progress window";
        // The leading %PDF shows that a new file took the place of the old text where there was
        // one.
        EXPECT_TRUE(testing::readBytes(chosen).starts_with("%PDF")) << existing;
      } else {
        EXPECT_EQ(canceller.label, "Stampa in corso...");
        EXPECT_EQ(canceller.button, "Annulla");
        EXPECT_TRUE(canceller.modal);
        // After a cancelled print the file is there just when it was there before.
        EXPECT_EQ(std::filesystem::exists(chosen), existing) << "nothing of a cancelled print is left";
        if (existing) {
          EXPECT_EQ(testing::readBytes(chosen), "la stampa di ieri");
        }
      }
      // The empty braces stand for the end iterator. The count is 1 after a short print, 1 after a
      // cancelled one over an existing file and 0 after a cancelled one with none; a temporary
      // file would add to it.
      const auto entries = std::distance(std::filesystem::directory_iterator(folder.path()), {});
      EXPECT_EQ(entries, std::filesystem::exists(chosen) ? 1 : 0) << "no temporary file is left";
    }
  }
}

// The preview's print, to a file that can be written and to one that cannot.
TEST(QtPrintingServiceTest, PrintingFromThePreviewLeavesItOpenAndTellsAFailureOverIt) {
  const testing::TempFolder folder;
  // The second path lies in a folder that is not made, so the file cannot be opened for writing.
  const struct {
    std::filesystem::path file;
    bool fails;
  } kCases[] = {{folder / "nota.pdf", false}, {folder / "cartella-assente" / "nota.pdf", true}};
  for (const auto& c : kCases) {
    ui::QtPrintingService printing;
    std::vector<std::pair<QWidget*, std::string>> told;
    // A print started inside the preview reports its failure through this callback, not to the
    // caller of preview(). The window is kept with the text, so the test can tell which one the
    // failure belongs to.
    const ui::PrintFailed printFailed = [&](QWidget* over, const std::exception& failure) {
      told.emplace_back(over, failure.what());
    };
    bool openAfterPrint = false;
    const QString name = onNextModal([&] { printing.preview(nullptr, twoLandscapePages(), printFailed); },
                                     [&](QWidget* preview) {
                                       // A second modal window opens over the first: this inner
                                       // call handles the print dialog while the outer one is
                                       // still in the preview's step.
                                       const QString print =
                                           onNextModal([&] { preview->findChild<QAction*>("actStampa")->trigger(); },
                                                       [&](QWidget* dialog) { printToFile(dialog, c.file); });
                                       EXPECT_EQ(print, "dlgStampa");
                                       openAfterPrint = preview->isVisible();
                                       if (c.fails) {
                                         ASSERT_EQ(told.size(), 1u);
                                         // The preview is the window passed on, so a message can
                                         // be placed over it.
                                         EXPECT_EQ(told[0].first, preview);
                                       }
                                       preview->findChild<QAction*>("actChiudi")->trigger();
                                     });
    EXPECT_EQ(name, "dlgAnteprima");
    EXPECT_TRUE(openAfterPrint) << c.file;
    EXPECT_EQ(told.size(), c.fails ? 1u : 0u) << c.file;
    EXPECT_EQ(std::filesystem::exists(c.file), !c.fails) << c.file;
  }
}

}  // namespace
}  // namespace quarvesto::testing
