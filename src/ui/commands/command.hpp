#pragma once

#include <QKeyCombination>
#include <span>
#include <string_view>

// One row per button of a record window: its picture and where it stands, its
// hint, its keys and how the help lists them. The toolbar, the tooltips, the
// status band's hints, the keyboard shortcuts, the clicks and the help's list
// of keys, in the table's order, are all read off the window's table. Qt Core only: the tool that
// writes Guida.pdf lists the keys without any window.
namespace quarvesto::ui {

// The keys that press a button, as the window's help topic lists them.
struct Shortcut {
  QKeyCombination keys = {};
  const char* help = nullptr;  // what the keys do, in the help: "salva la nota"
};

struct Command {
  const char* name;               // the button; a click runs the window's handler of this name
  const char* label = nullptr;    // what assistive technology calls the button: "Salva"
  const char* picture = nullptr;  // in :/pictures; none for a push button the form makes itself
  int width = 0;                  // 0: square
  int tile = 0;                   // the toolbar tile, from 1 left to right; 0: off the toolbar...
  const char* by = nullptr;       // ...beside this field or under this picture
  const char* hint = nullptr;     // the tooltip, and the status band's text while the mouse is over it
  Shortcut shortcut = {};         // none when its help is null

  constexpr bool hasShortcut() const { return shortcut.help != nullptr; }
  constexpr bool standsBy(std::string_view control) const { return by && control == by; }
};

// The button that stands by the control `by`, or null.
constexpr const Command* commandBy(std::span<const Command> commands, std::string_view by) {
  for (const Command& command : commands)
    if (command.standsBy(by)) return &command;
  return nullptr;
}

// Every button has a name for assistive technology.
constexpr bool everyButtonLabelled(std::span<const Command> commands) {
  for (const Command& command : commands)
    if (!command.label || !*command.label) return false;
  return true;
}

// No two buttons are pressed by the same keys.
constexpr bool shortcutsDistinct(std::span<const Command> commands) {
  for (std::size_t i = 0; i < commands.size(); ++i)
    for (std::size_t j = i + 1; j < commands.size(); ++j)
      if (commands[i].hasShortcut() && commands[j].hasShortcut() &&
          commands[i].shortcut.keys.toCombined() == commands[j].shortcut.keys.toCombined())
        return false;
  return true;
}

}  // namespace quarvesto::ui
