#include "ui/access_failure.hpp"

#include <QWidget>
#include <iostream>

namespace quarvesto::ui {

void logFailure(const QWidget* where, const std::exception& failure) {
  std::cerr << "Quarvesto: " << (where ? where->objectName().toStdString() + ": " : std::string()) << failure.what()
            << std::endl;
}

void showAccessFailure(MessageService& messages, QWidget* parent, MessageKind kind, const QString& message,
                       const std::exception& failure) {
  logFailure(parent, failure);
  messages.show(parent, kind, message);
}

}  // namespace quarvesto::ui
