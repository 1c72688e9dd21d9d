#pragma once

#include <QMap>
#include <QString>

#include "core/page_fields.hpp"

namespace quarvesto::reports {

// A window's text fields by name ("txtNumNota", "txtLingue"): what a page is
// filled with.
using FieldTexts = QMap<QString, QString>;

// The texts of a record's page (pageFields()) by their names.
FieldTexts fieldTexts(const PageFields& fields);

// A field's text as it is printed: without the characters up to U+0020
// (blanks and control characters) at either end.
QString printedText(const QString& fieldText);

}  // namespace quarvesto::reports
