#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace quarvesto::ui {

// The caller's word of a window that serves several callers: the caller
// writes a fixed word (caller_words.hpp) before showing the window, and the
// window reads it when it has to decide whether its result is for that caller.
// The window keeps the word itself; its hidden label lblMemory repeats it.
class CallerTag {
 public:
  explicit CallerTag(QWidget* window, const QString& designText = {});

  void write(const QString& word);
  // The word trimmed of blanks and control characters at both ends, as every
  // reader compares it...
  QString word() const;
  // ...except the date dialog, which compares the text as it stands.
  QString exactWord() const;

 private:
  QString word_;
  QLabel* label_;
};

}  // namespace quarvesto::ui
