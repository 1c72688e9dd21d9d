/*
 * Bridges the core's std::string texts and the QString texts the pages are filled with.
 */
#include "reports/field_texts.hpp"

#include "core/text.hpp"

namespace quarvesto::reports {

FieldTexts fieldTexts(const PageFields& fields) {
  FieldTexts texts;
  // A later text replaces an earlier one under the same name.
  for (const auto& [name, text] : fields) texts.insert(QString::fromStdString(name), QString::fromStdString(text));
  return texts;
}

QString printedText(const QString& fieldText) {
  return QString::fromStdString(text::trim(fieldText.toStdString()));
}

}  // namespace quarvesto::reports
