#pragma once

#include <QString>

class QWidget;

namespace quarvesto::ui {

enum class MessageKind { Plain, Warning, Information, Error, Question };

// The program's message boxes. A plain box has OK; warning, information and
// error boxes have OK and Annulla and their answer is not used; a question has
// Sì and No. The text is passed exactly as the program writes it, line breaks
// ("\n\r" or "\r\n") included.
class MessageService {
 public:
  virtual ~MessageService() = default;

  // Shows the box modally over `parent`; true when a question was answered Sì.
  virtual bool show(QWidget* parent, MessageKind kind, const QString& text) = 0;

  void plain(QWidget* parent, const QString& text) { show(parent, MessageKind::Plain, text); }
  void warning(QWidget* parent, const QString& text) { show(parent, MessageKind::Warning, text); }
  void information(QWidget* parent, const QString& text) { show(parent, MessageKind::Information, text); }
  void error(QWidget* parent, const QString& text) { show(parent, MessageKind::Error, text); }
  bool question(QWidget* parent, const QString& text) { return show(parent, MessageKind::Question, text); }
};

}  // namespace quarvesto::ui
