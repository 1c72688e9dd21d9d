#include "notes/note_record.hpp"

#include <QLineEdit>

#include "app/base/qt_text.hpp"

namespace quarvesto::note_record {

QString fieldName(const FieldSpec<TSchedaNota>& spec) {
  return QStringLiteral("txt") + ui::fromUtf8(spec.name);
}

QLineEdit* field(const QWidget* window, const FieldSpec<TSchedaNota>& spec) {
  auto* found = window->findChild<QLineEdit*>(fieldName(spec));
  if (!found) qFatal("TfrmNoteSpese: no field for %s", qPrintable(fieldName(spec)));
  return found;
}

TSchedaNota fromFields(const QWidget* window) {
  TSchedaNota note;
  for (const auto& spec : TSchedaNota::kFields) note.*(spec.member) = ui::toUtf8(field(window, spec)->text());
  return note;
}

void toFields(QWidget* window, const TSchedaNota& note) {
  for (const auto& spec : TSchedaNota::kFields) {
    QLineEdit* shown = field(window, spec);
    shown->setText(ui::fromUtf8(note.*(spec.member)));
    // A long text is read from its beginning.
    shown->setCursorPosition(0);
  }
}

}  // namespace quarvesto::note_record
