#include "ui/commands/connect_commands.hpp"

#include <QByteArray>
#include <QMetaMethod>
#include <QWidget>

#include "ui/button_shortcuts.hpp"
#include "ui/fields/controls.hpp"

namespace quarvesto::ui {

void connectCommands(QWidget* window, std::span<const Command> commands) {
  const QMetaObject* receiver = window->metaObject();
  for (const Command& command : commands) {
    QWidget* button = control(window, command.name);
    button->setToolTip(QString::fromUtf8(command.hint));
    const QByteArray slot = QByteArray(command.name) + "Click()";
    const int slotIndex = receiver->indexOfSlot(slot.constData());
    if (slotIndex < 0) qFatal("%s: no slot %s", qPrintable(window->objectName()), slot.constData());
    const QMetaObject* sender = button->metaObject();
    QObject::connect(button, sender->method(sender->indexOfSignal("clicked()")), window, receiver->method(slotIndex));
  }
  new ButtonShortcuts(window, commands);
}

std::vector<ButtonHint> hintsOf(std::span<const Command> commands) {
  std::vector<ButtonHint> hints;
  for (const Command& command : commands) hints.push_back({command.name, command.hint});
  return hints;
}

}  // namespace quarvesto::ui
