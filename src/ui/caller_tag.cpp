#include "ui/caller_tag.hpp"

#include <QLabel>

#include "ui/qt_text.hpp"

namespace quarvesto::ui {

CallerTag::CallerTag(QWidget* window, const QString& designText) : label_(new QLabel(designText, window)) {
  label_->setObjectName("lblMemory");
  label_->hide();
}

void CallerTag::write(const QString& word) {
  label_->setText(word);
}

QString CallerTag::word() const {
  return trimmed(label_->text());
}

QString CallerTag::exactWord() const {
  return label_->text();
}

}  // namespace quarvesto::ui
