/*
 * Ties a window's command table to its buttons, looked up by object name: tooltips and keys in one
 * step, clicks one button at a time.
 */
#include "ui/commands/connect_commands.hpp"

#include <QAbstractButton>
#include <QWidget>

#include "ui/button_shortcuts.hpp"
#include "ui/fields/controls.hpp"
#include "ui/widgets/picture.hpp"

namespace quarvesto::ui {

void prepareCommands(QWidget* window, std::span<const Command> commands) {
  for (const Command& command : commands) control(window, command.name)->setToolTip(QString::fromUtf8(command.hint));
  // Comes after the tooltips are set, because pressOnKeys appends the keys to them; the window
  // owns the object and deletes it.
  new ButtonShortcuts(window, commands);
}

void onClick(QWidget* window, const char* name, const std::function<void()>& run) {
  QWidget* button = control(window, name);
  // The window is the connection's context, so `run` is no longer called once the window is
  // destroyed.
  if (auto* picture = qobject_cast<Picture*>(button))
    QObject::connect(picture, &Picture::clicked, window, run);
  else if (auto* pushed = qobject_cast<QAbstractButton*>(button))
    QObject::connect(pushed, &QAbstractButton::clicked, window, run);
  else
    qFatal("%s: %s is no button", qPrintable(window->objectName()), name);
}

std::vector<ButtonHint> hintsOf(std::span<const Command> commands) {
  std::vector<ButtonHint> hints;
  for (const Command& command : commands) hints.push_back({command.name, command.hint});
  return hints;
}

}  // namespace quarvesto::ui
