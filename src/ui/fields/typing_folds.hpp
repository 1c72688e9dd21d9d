#pragma once

class QLineEdit;

namespace quarvesto::ui {

// After every keystroke the field's text loses its blanks and control
// characters at both ends and, when `upperCase`, has a to z turned into A to
// Z; the cursor stays beside the character it followed. Text put in by the
// program is left as it is.
void foldWhileTyping(QLineEdit* field, bool upperCase);

}  // namespace quarvesto::ui
