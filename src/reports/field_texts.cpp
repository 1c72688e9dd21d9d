#include "reports/field_texts.hpp"

#include "core/text.hpp"

namespace quarvesto::reports {

QString printedText(const QString& fieldText) {
  return QString::fromStdString(text::trim(fieldText.toStdString()));
}

}  // namespace quarvesto::reports
