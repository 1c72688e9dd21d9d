#include "notes/note_record.hpp"

#include <QLineEdit>

#include "app/base/qt_text.hpp"

namespace quarvesto::note_record {

QString fieldName(const FieldSpec<TSchedaNota>& recordField) {
  return QStringLiteral("txt") + ui::fromUtf8(recordField.name);
}

QLineEdit* field(const QWidget* window, const FieldSpec<TSchedaNota>& recordField) {
  auto* found = window->findChild<QLineEdit*>(fieldName(recordField));
  if (!found) qFatal("TfrmNoteSpese: no field for %s", qPrintable(fieldName(recordField)));
  return found;
}

TSchedaNota fromFields(const QWidget* window) {
  TSchedaNota note;
  for (const auto& recordField : TSchedaNota::kFields)
    note.*(recordField.member) = ui::toUtf8(field(window, recordField)->text());
  return note;
}

void toFields(QWidget* window, const TSchedaNota& note) {
  for (const auto& recordField : TSchedaNota::kFields) {
    QLineEdit* shown = field(window, recordField);
    shown->setText(ui::fromUtf8(note.*(recordField.member)));
    // A long text is read from its beginning.
    shown->setCursorPosition(0);
  }
}

}  // namespace quarvesto::note_record
