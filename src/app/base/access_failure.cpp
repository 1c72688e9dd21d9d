/*
 * Tells of a failed access twice: the technical cause goes to standard error with the window's
 * object name, the readable message to the user.
 */
#include "app/base/access_failure.hpp"

#include <QWidget>
#include <iostream>

namespace quarvesto::ui {

void showAccessFailure(MessageService& messages, QWidget* parent, MessageKind kind, const QString& message,
                       const std::exception& failure) {
  std::cerr << "Quarvesto: " << (parent ? parent->objectName().toStdString() + ": " : std::string()) << failure.what()
            << std::endl;
  messages.show(parent, kind, message);
}

}  // namespace quarvesto::ui
