#pragma once

#include <QString>

#include "core/record.hpp"

class QLineEdit;
class QWidget;

// The note window shows each field of a note in the text field named "txt"
// followed by the field's name.
namespace quarvesto::note_record {

QString fieldName(const FieldSpec<TSchedaNota>& recordField);
QLineEdit* field(const QWidget* window, const FieldSpec<TSchedaNota>& recordField);

// The note as the window's fields hold it, texts as they stand.
TSchedaNota fromFields(const QWidget* window);
// Puts every field of `note` into the window, the office included.
void toFields(QWidget* window, const TSchedaNota& note);

}  // namespace quarvesto::note_record
