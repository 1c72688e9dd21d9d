#pragma once

#include "ui/services/message_service.hpp"

namespace quarvesto::ui {

// Every pair "\r\n" or "\n\r", and a lone "\r", becomes one "\n": the form Qt
// lays out as one line break.
QString displayLineBreaks(const QString& text);

// Real message boxes (QMessageBox), with Qt's Italian button texts.
class QtMessageService : public MessageService {
 public:
  bool show(QWidget* parent, MessageKind kind, const QString& text) override;
};

}  // namespace quarvesto::ui
