#include "ui/button_shortcuts.hpp"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>

#include "ui/fields/controls.hpp"
#include "ui/widgets/picture.hpp"

namespace quarvesto {

void pressOnKeys(ui::Picture* button, QWidget* window, const QKeySequence& keys) {
  const QString named = button->toolTip().isEmpty() ? button->accessibleName() : button->toolTip();
  button->setToolTip(QStringLiteral("%1 (%2)").arg(named, keys.toString(QKeySequence::NativeText)));
  QObject::connect(new QShortcut(keys, window), &QShortcut::activated, button, &ui::Picture::press);
}

ButtonShortcuts::ButtonShortcuts(QWidget* window, std::span<const ui::Command> commands) : QObject(window) {
  for (const ui::Command& command : commands) {
    if (!command.hasShortcut()) continue;
    pressOnKeys(ui::control<ui::Picture>(window, command.name), window, QKeySequence(command.shortcut.keys));
    keys_.append(command.shortcut.keys);
  }
  for (QLineEdit* field : window->findChildren<QLineEdit*>()) field->installEventFilter(this);
}

// A field that claims a key for itself gets the key instead of the window; a
// window's own keys are left unclaimed, so the window's shortcut takes them.
bool ButtonShortcuts::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  if (!keys_.contains(static_cast<QKeyEvent*>(event)->keyCombination())) return false;
  event->ignore();
  return true;
}

}  // namespace quarvesto
