#include "ui/high_contrast.hpp"

#include <QApplication>
#include <QColor>

namespace quarvesto::ui {

namespace {

bool& state() {
  static bool on = false;
  return on;
}

}  // namespace

void useHighContrast(bool on) {
  state() = on;
  qApp->setStyleSheet(on ? QStringLiteral("QLineEdit:focus { border: 2px solid %1; }").arg(QColor(kFocusOutline).name())
                         : QString());
}

bool highContrast() {
  return state();
}

}  // namespace quarvesto::ui
