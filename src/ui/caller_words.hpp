#pragma once

#include <QString>

// The words a caller writes into a dialog's caller tag (lblMemory), one name
// for the caller and the dialog that reads it.
namespace quarvesto::ui::caller_words {

// The note window: from the year menu, the note search and the employee search.
inline const QString kNoteWindow = QStringLiteral("notespese");
// The employee window: to the attachments and the employee search.
inline const QString kEmployeeWindow = QStringLiteral("dipendenti");
// The note window to the numbering dialog.
inline const QString kNumbering = QStringLiteral("note");
// The employee window to the webcam, whose photo goes into the photo box.
inline const QString kEmployeePhoto = QStringLiteral("euro_01");

}  // namespace quarvesto::ui::caller_words
