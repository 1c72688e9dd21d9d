#include "ui/commands/connect_commands.hpp"

#include <QAbstractButton>
#include <QWidget>

#include "ui/button_shortcuts.hpp"
#include "ui/fields/controls.hpp"
#include "ui/widgets/picture.hpp"

namespace quarvesto::ui {

namespace {

void onClick(QWidget* button, QWidget* window, const std::function<void()>& run) {
  if (auto* picture = qobject_cast<Picture*>(button))
    QObject::connect(picture, &Picture::clicked, window, run);
  else if (auto* pushed = qobject_cast<QAbstractButton*>(button))
    QObject::connect(pushed, &QAbstractButton::clicked, window, run);
  else
    qFatal("%s: %s is no button", qPrintable(window->objectName()), qPrintable(button->objectName()));
}

}  // namespace

void connectCommands(QWidget* window, std::span<const Command> commands,
                     const std::function<std::function<void()>(const char* command)>& run) {
  for (const Command& command : commands) {
    QWidget* button = control(window, command.name);
    button->setToolTip(QString::fromUtf8(command.hint));
    onClick(button, window, run(command.name));
  }
  new ButtonShortcuts(window, commands);
}

std::vector<ButtonHint> hintsOf(std::span<const Command> commands) {
  std::vector<ButtonHint> hints;
  for (const Command& command : commands) hints.push_back({command.name, command.hint});
  return hints;
}

}  // namespace quarvesto::ui
