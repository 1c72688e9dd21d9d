#pragma once

#include <span>
#include <vector>

#include "ui/commands/command.hpp"

class QWidget;

namespace quarvesto::ui {

// Tab goes through the fields named in `fields`, in that order, each followed
// by the button that stands by it, then through the window's other buttons in
// the order of their table, and from the last of them back to the first field.
void setTabOrder(QWidget* window, const std::vector<const char*>& fields, std::span<const Command> commands);

}  // namespace quarvesto::ui
