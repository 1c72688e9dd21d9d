#pragma once

#include <QString>

namespace quarvesto::ui {

// Dates are written and read in this form everywhere in the program.
inline const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

// Makes Italian the default locale (decimal comma) and installs Qt's Italian
// texts for the standard buttons and dialogs, for as long as the application
// object lives. Once is enough: later calls change nothing.
void useItalian();

}  // namespace quarvesto::ui
