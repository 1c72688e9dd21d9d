/*
 * Builds the help window on the stack, fills it, then blocks in exec until it closes.
 */
#include "ui/help/help.hpp"

#include "ui/help/help_window.hpp"

namespace quarvesto {

void showHelp(QWidget* owner, const ProgramFolder& folder, const ui::UiServices& services, HelpTopic topic) {
  TfrmGuida window(owner, folder, services.shell);
  window.showTopic(topic);
  window.exec();
}

}  // namespace quarvesto
