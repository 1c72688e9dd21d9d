/*
 * Reads a window's list through its model and selection, and drives it with simulated mouse
 * events. Widgets are looked up by object name on each call, so nothing is cached between calls,
 * and the window must already contain the named widget.
 */
#include "list_window.hpp"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "gui.hpp"

namespace quarvesto::testing {

QListView* list(QWidget* window) {
  return find<QListView>(window, "lstRecords");
}

QStringList lines(QWidget* window) {
  QStringList shown;
  auto* model = list(window)->model();
  for (int row = 0; row < model->rowCount(); ++row) shown << model->index(row, 0).data().toString();
  return shown;
}

QString countLine(QWidget* window) {
  return find<QLabel>(window, "lblTrovate")->text();
}

// With several rows selected, the first one reported counts.
int selectedRow(QWidget* window) {
  const auto rows = list(window)->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

// Item views take mouse events on their viewport, and visualRect() uses its coordinates too.
void doubleClickLine(QWidget* window, int row) {
  QListView* view = list(window);
  const QRect line = view->visualRect(view->model()->index(row, 0));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, line.center());
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, line.center());
}

void clickButton(QWidget* window, const char* name) {
  QTest::mouseClick(find<QPushButton>(window, name), Qt::LeftButton);
}

// geometry() is in the parent's coordinates, so it compares directly with the parent's rect().
void expectWholeFrame(QWidget* frame) {
  EXPECT_TRUE(frame->parentWidget()->rect().contains(frame->geometry()))
      << qPrintable(frame->objectName()) << " at " << frame->geometry().x() << "," << frame->geometry().y() << " "
      << frame->width() << "x" << frame->height() << " on " << frame->parentWidget()->width() << "x"
      << frame->parentWidget()->height();
}

// The horizontal and vertical offsets are added: 3 and 3 pass, 4 and 3 fail.
void expectCentredOnTheScreen(QWidget* window) {
  const QPoint middle = window->screen()->availableGeometry().center();
  const QPoint centre = window->frameGeometry().center();
  EXPECT_LE((centre - middle).manhattanLength(), 6) << centre.x() << "," << centre.y();
}

}  // namespace quarvesto::testing
