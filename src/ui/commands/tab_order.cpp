/*
 * Builds one list of widgets from the field names and the command table, then links neighbours
 * into a closed Tab ring.
 */
#include "ui/commands/tab_order.hpp"

#include <QWidget>
#include <string_view>

#include "ui/fields/controls.hpp"

namespace quarvesto::ui {

void setTabOrder(QWidget* window, const std::vector<const char*>& fields, std::span<const Command> commands) {
  std::vector<QWidget*> order;
  const auto isField = [&fields](const char* name) {
    for (const char* field : fields)
      if (std::string_view(field) == name) return true;
    return false;
  };
  for (const char* field : fields) {
    order.push_back(control(window, field));
    // With txtIban and txtCodFisc as fields, the check commands give txtIban, btnIban, txtCodFisc,
    // btnCodFisc.
    if (const Command* button = commandBy(commands, field)) order.push_back(control(window, button->name));
  }
  // A button standing by something outside `fields`, such as a picture, is added here too.
  for (const Command& command : commands)
    if (!command.by || !isField(command.by)) order.push_back(control(window, command.name));
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  if (order.size() > 1) QWidget::setTabOrder(order.back(), order.front());
}

}  // namespace quarvesto::ui
