#pragma once

#include "core/record.hpp"

class QWidget;

// The note window shows each field of a note in the text field of its row in
// the window's field table.
namespace quarvesto::note_record {

// The note as the window's fields hold it, texts as they stand.
TSchedaNota fromFields(const QWidget* window);
// Puts every field of `note` into the window, the office included.
void toFields(QWidget* window, const TSchedaNota& note);

}  // namespace quarvesto::note_record
