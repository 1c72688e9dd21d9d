#pragma once

#include "core/program_folder.hpp"
#include "ui/help/help_topics.hpp"
#include "ui/services/ui_services.hpp"

class QWidget;

namespace quarvesto {

// Opens a fresh help window on `topic` as a modal window over `owner` and
// returns once it is closed and gone.
void showHelp(QWidget* owner, const ProgramFolder& folder, const ui::UiServices& services, HelpTopic topic);

}  // namespace quarvesto
