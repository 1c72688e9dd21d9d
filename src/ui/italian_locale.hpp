#pragma once

#include <QString>

class QTranslator;

namespace quarvesto::ui {

// Dates are written and read in this form everywhere in the program.
inline const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// Makes Italian the default locale (decimal comma) and installs Qt's Italian
// texts for the standard buttons and dialogs into `translator`, which must
// live as long as the windows.
void useItalian(QTranslator& translator);

}  // namespace quarvesto::ui
