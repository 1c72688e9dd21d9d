/*
 * Pushes an hourglass on Qt's override-cursor stack and pops it on destruction, so nested
 * instances pair up.
 */
#include "ui/wait_cursor.hpp"

#include <QApplication>

namespace quarvesto::ui {

WaitCursor::WaitCursor() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  QApplication::restoreOverrideCursor();
}

}  // namespace quarvesto::ui
