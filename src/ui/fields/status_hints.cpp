#include "ui/fields/status_hints.hpp"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "ui/fields/controls.hpp"

namespace quarvesto::ui {

namespace {

bool isTextField(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
         qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

}  // namespace

StatusHints::StatusHints(QWidget* window, QLabel* panInfo, std::span<const ButtonHint> hints,
                         std::span<const char* const> unchanged)
    : QObject(window), window_(window), panInfo_(panInfo) {
  for (const ButtonHint& row : hints) hints_.insert(control(window, row.button), QString::fromUtf8(row.hint));
  for (const char* name : unchanged) unchanged_.insert(control(window, name));
  // Moves without a button pressed reach only widgets that track the mouse.
  window->setMouseTracking(true);
  window->installEventFilter(this);
  for (QWidget* child : window->findChildren<QWidget*>()) {
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
}

bool StatusHints::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseMove) return false;
  // An event a child did not take travels on to its parents: decide by the
  // widget actually under the mouse, whoever reports the move.
  const QPoint inWindow =
      static_cast<QWidget*>(watched)->mapTo(window_, static_cast<QMouseEvent*>(event)->position().toPoint());
  QWidget* underMouse = window_->childAt(inWindow);
  follow(underMouse ? underMouse : window_);
  return false;
}

void StatusHints::follow(QWidget* underMouse) {
  for (const QWidget* w = underMouse; w && w != window_; w = w->parentWidget()) {
    if (const auto hint = hints_.constFind(w); hint != hints_.constEnd()) {
      panInfo_->setText(*hint);
      return;
    }
    if (isTextField(w) || unchanged_.contains(w)) return;
  }
  panInfo_->clear();
}

}  // namespace quarvesto::ui
