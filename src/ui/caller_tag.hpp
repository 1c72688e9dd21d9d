#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace quarvesto::ui {

// The hidden label lblMemory of a window that serves several callers: the
// caller writes a fixed word into it before showing the window, and the window
// reads it when it has to decide where its result goes.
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
  QLabel* label_;
};

}  // namespace quarvesto::ui
