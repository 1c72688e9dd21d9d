#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "ui/commands/command.hpp"
#include "ui/fields/status_hints.hpp"

class QWidget;

namespace quarvesto::ui {

// What a click on the button of the row `command` runs in its window.
template <class Window>
struct Handler {
  const char* command;
  void (Window::*run)();
};

// Every row of `commands` has one handler and every handler a row of its own:
// the window's handler table and its command table name the same buttons.
template <class Window>
constexpr bool handlesEveryCommand(std::span<const Command> commands, std::span<const Handler<Window>> handlers) {
  if (commands.size() != handlers.size()) return false;
  for (const Command& command : commands) {
    std::size_t found = 0;
    for (const Handler<Window>& handler : handlers) found += std::string_view(handler.command) == command.name;
    if (found != 1) return false;
  }
  return true;
}

// Gives each button of `commands` its hint as its tooltip and makes its keys
// press it (see ButtonShortcuts: build this before the field key filters).
void prepareCommands(QWidget* window, std::span<const Command> commands);
// Runs `run` on each click of the button `name` of `window`.
void onClick(QWidget* window, const char* name, const std::function<void()>& run);

// The buttons of `commands` with their tooltips and keys, each click running
// its handler of `handlers`, which handlesEveryCommand has held against
// `commands` when the program was built.
template <class Window>
void connectCommands(Window* window, std::span<const Command> commands, std::span<const Handler<Window>> handlers) {
  prepareCommands(window, commands);
  for (const Handler<Window>& handler : handlers)
    onClick(window, handler.command, [window, run = handler.run] { (window->*run)(); });
}

// The status band's hint of each button.
std::vector<ButtonHint> hintsOf(std::span<const Command> commands);

}  // namespace quarvesto::ui
