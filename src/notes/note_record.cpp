/*
 * Moves a note between its record and the window's text fields, one loop for each direction. Both
 * loops walk the same field table, so a row added there is read and written without a change here.
 */
#include "notes/note_record.hpp"

#include <QLineEdit>

#include "notes/note_fields.hpp"
#include "ui/fields/controls.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto::note_record {

TSchedaNota fromFields(const QWidget* window) {
  TSchedaNota note;
  for (const auto& row : note_fields::kFields)
    note.*(row.member) = ui::toUtf8(ui::control<QLineEdit>(window, row.name)->text());
  return note;
}

void toFields(QWidget* window, const TSchedaNota& note) {
  for (const auto& row : note_fields::kFields) {
    auto* shown = ui::control<QLineEdit>(window, row.name);
    shown->setText(ui::fromUtf8(note.*(row.member)));
    // A long text is read from its beginning.
    shown->setCursorPosition(0);
  }
}

}  // namespace quarvesto::note_record
