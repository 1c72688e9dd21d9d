#pragma once

#include <span>
#include <vector>

#include "ui/commands/command.hpp"
#include "ui/fields/status_hints.hpp"

class QWidget;

namespace quarvesto::ui {

// Gives each button of `commands` its hint as its tooltip, runs the window's
// slot `name` + "Click()" on each of its clicks, and makes its keys press it
// (see ButtonShortcuts: build this before the field key filters). A button or
// a slot missing from the window is a mistake in the table and stops the
// program at once.
void connectCommands(QWidget* window, std::span<const Command> commands);

// The status band's hint of each button.
std::vector<ButtonHint> hintsOf(std::span<const Command> commands);

}  // namespace quarvesto::ui
