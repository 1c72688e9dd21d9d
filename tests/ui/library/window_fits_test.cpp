#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "gui.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto::testing {
namespace {

struct LaidOutDialog {
  QDialog dialog;
  QPushButton* button = new QPushButton(QStringLiteral("Chiudi"));
  explicit LaidOutDialog(QSize size) {
    (new QVBoxLayout(&dialog))->addWidget(button);
    ui::fixSizeWithinScreen(&dialog, size);
  }
};

// A window that fits keeps its size as it was, with nothing round its form.
TEST(WindowFits, AWindowThatFitsKeepsItsSize) {
  LaidOutDialog fits({470, 330});
  EXPECT_EQ(fits.dialog.size(), QSize(470, 330));
  EXPECT_EQ(fits.dialog.minimumSize(), fits.dialog.maximumSize());
  EXPECT_EQ(fits.dialog.findChild<QScrollArea*>(), nullptr);
}

// One larger than the screen takes the screen's free area, and its form
// scrolls inside it at the size it was made for, every control still there.
TEST(WindowFits, AWindowLargerThanTheScreenScrollsItsForm) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  const QSize wanted = screen + QSize(300, 200);
  LaidOutDialog large(wanted);
  EXPECT_LE(large.dialog.width(), screen.width());
  EXPECT_LE(large.dialog.height(), screen.height());
  auto* area = large.dialog.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->widget()->minimumSize(), wanted);
  EXPECT_TRUE(area->widget()->isAncestorOf(large.button));
  ASSERT_TRUE(showActive(&large.dialog));
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
}

// A window only too tall scrolls up and down alone: its width takes the bar too.
TEST(WindowFits, AWindowTooTallOnlyGetsRoomForItsBar) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  LaidOutDialog tall({400, screen.height() + 200});
  EXPECT_GT(tall.dialog.width(), 400);
  ASSERT_TRUE(showActive(&tall.dialog));
  auto* area = tall.dialog.findChild<QScrollArea*>();
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
}

// The focus is scrolled into sight wherever it goes in a form that scrolls.
TEST(WindowFits, TheFocusedFieldIsScrolledIntoSight) {
  QWidget window;
  auto* form = new QWidget;
  form->setMinimumSize(2000, 2000);
  auto* field = new QLineEdit(form);
  field->setGeometry(1800, 1800, 120, 28);
  (new QVBoxLayout(&window))->addWidget(ui::scrollWhenTooSmall(form));
  window.resize(400, 300);
  ASSERT_TRUE(showActive(&window));
  field->clearFocus();  // the first field of a window takes the focus when it is shown
  field->setFocus();
  QApplication::processEvents();
  QWidget* viewport = window.findChild<QScrollArea*>()->viewport();
  const QRect seen(field->mapTo(viewport, QPoint()), field->size());
  EXPECT_TRUE(viewport->rect().contains(seen)) << seen.x() << "," << seen.y();
}

// The handle of a scroll bar stands out from its track at 3:1 or more, on the
// windows' gradient too, so where the form stands is seen.
TEST(WindowFits, TheScrollHandleStandsOutFromItsTrack) {
  QWidget window;
  ui::paintGradientBackground(&window);
  auto* form = new QWidget;
  form->setMinimumSize(2000, 2000);
  (new QVBoxLayout(&window))->addWidget(ui::scrollWhenTooSmall(form));
  window.resize(400, 300);
  ASSERT_TRUE(showActive(&window));
  QScrollBar* bar = window.findChild<QScrollArea*>()->verticalScrollBar();
  const QImage picture = bar->grab().toImage();
  const QColor handle = picture.pixelColor(bar->width() / 2, 12);
  const QColor track = picture.pixelColor(bar->width() / 2, bar->height() - 12);
  EXPECT_GE(contrast(handle, track), 3.0) << handle.name().toStdString() << " on " << track.name().toStdString();
}

}  // namespace
}  // namespace quarvesto::testing
