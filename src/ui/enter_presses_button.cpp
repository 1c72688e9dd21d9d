#include "ui/enter_presses_button.hpp"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace quarvesto::ui {

namespace {

bool isPlainEnter(const QKeyEvent& key) {
  return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
         (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

EnterPressesFocusedButton::EnterPressesFocusedButton(QObject* owner) : QObject(owner) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool EnterPressesFocusedButton::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  auto* button = qobject_cast<QAbstractButton*>(watched);
  if (!isPlainEnter(*key) || !button || !button->hasFocus() || !button->isEnabled() || !button->isVisible())
    return false;
  // A held key repeats: only its first press counts, or Enter held on leaving
  // the login window would go on to press the launcher's first button.
  if (!key->isAutoRepeat()) button->click();
  return true;
}

}  // namespace quarvesto::ui
