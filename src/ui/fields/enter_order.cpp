/*
 * Maps each listed field to its successor and, as an event filter on those fields, turns Enter
 * into a focus move.
 */
#include "ui/fields/enter_order.hpp"

#include <QKeyEvent>

#include "ui/fields/controls.hpp"

namespace quarvesto::ui {

EnterOrder::EnterOrder(QWidget* window, std::span<const EnterStep> steps) : QObject(window) {
  for (const EnterStep& step : steps) {
    QWidget* from = control(window, step.from);
    next_.insert(from, control(window, step.next));
    from->installEventFilter(this);
  }
}

bool EnterOrder::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  // Only widgets entered as keys of next_ carry this filter, so the lookup finds an entry.
  next_.value(watched)->setFocus(Qt::TabFocusReason);
  return true;
}

}  // namespace quarvesto::ui
