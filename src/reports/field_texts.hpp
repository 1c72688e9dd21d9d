#pragma once

#include <QMap>
#include <QString>

namespace quarvesto::reports {

// A window's text fields by name ("txtNumNota", "txtLingue"): what a page is
// filled with.
using FieldTexts = QMap<QString, QString>;

// A field's text as it is printed: without the characters up to U+0020
// (blanks and control characters) at either end.
QString printedText(const QString& fieldText);

}  // namespace quarvesto::reports
