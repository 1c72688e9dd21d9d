#pragma once

#include <QString>
#include <exception>

#include "core/program_folder.hpp"
#include "ui/services/message_service.hpp"

class QWidget;

namespace quarvesto::ui {

// Writes what failed (the window, the operation, the path, the system's
// reason) on standard error; the user is told by the window's own message.
void logFailure(const QWidget* where, const std::exception& failure);

// The data folder the program works on, for the messages of a failure.
void useDataFolder(const ProgramFolder& folder);

// `message` told of `failure`. Where the data folder is not the program's own
// folder, its advice to check the rights on the program's installation folder,
// or to reinstall, sends the user to the data folder instead, named; and a file
// that could not be reached is named on a last line, with why.
QString accessMessage(const QString& message, const std::exception& failure);

// Tells the user, with the window's own access message (accessMessage()), that
// a file of the data folder could not be reached, and leaves what failed
// (operation, path, the system's reason) on standard error too.
void showAccessFailure(MessageService& messages, QWidget* parent, MessageKind kind, const QString& message,
                       const std::exception& failure);

}  // namespace quarvesto::ui
