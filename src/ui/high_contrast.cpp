#include "ui/high_contrast.hpp"

#include <QApplication>
#include <QColor>

#include "ui/widgets/window_look.hpp"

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
  repaintGradientBackgrounds();
}

bool highContrast() {
  return state();
}

}  // namespace quarvesto::ui
