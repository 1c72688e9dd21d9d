/*
 * Folds a line edit's text in place from its textEdited signal, which setText does not emit, so
 * the rewrite cannot call itself.
 */
#include "ui/fields/typing_folds.hpp"

#include <QLineEdit>
#include <algorithm>

#include "ui/qt_text.hpp"

namespace quarvesto::ui {

void foldWhileTyping(QLineEdit* field, bool upperCase) {
  QObject::connect(field, &QLineEdit::textEdited, field, [field, upperCase] {
    const QString typed = field->text();
    const QString bare = trimmed(typed);
    const QString folded = upperCase ? upperAz(bare) : bare;
    if (folded == typed) return;
    qsizetype leading = 0;
    while (leading < typed.size() && typed[leading].unicode() <= 0x20) ++leading;
    // Upper case, two blanks then "ab", cursor 4: leading is 2, so "AB" gets cursor 2.
    const qsizetype cursor = std::clamp<qsizetype>(field->cursorPosition() - leading, 0, folded.size());
    field->setText(folded);
    field->setCursorPosition(static_cast<int>(cursor));
  });
}

}  // namespace quarvesto::ui
