#pragma once

#include <QString>
#include <exception>

#include "ui/services/message_service.hpp"

class QWidget;

namespace quarvesto::ui {

// Writes what failed (the window, the operation, the path, the system's
// reason) on standard error; the user is told by the window's own message.
void logFailure(const QWidget* where, const std::exception& failure);

// Tells the user, with the window's own access message, that a file of the
// program folder could not be reached, and leaves what failed (operation, path,
// the system's reason) on standard error for whoever looks after the program.
void showAccessFailure(MessageService& messages, QWidget* parent, MessageKind kind, const QString& message,
                       const std::exception& failure);

}  // namespace quarvesto::ui
