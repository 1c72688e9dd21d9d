#pragma once

#include "app/base/services/ui_services.hpp"
#include "core/program_folder.hpp"

class QWidget;

namespace quarvesto {

// The help topics, each opened from its own windows.
enum class HelpTopic {
  Overview,      // the launcher
  ExpenseNotes,  // the year menu and the note window
  Employees,     // the employee window
  Export,        // the export window
};

QString helpTitle(HelpTopic topic);

// Opens the help window on `topic` as a fresh modal window over `owner` and
// returns when it is closed.
void showHelp(QWidget* owner, const ProgramFolder& folder, const ui::UiServices& services, HelpTopic topic);

}  // namespace quarvesto
