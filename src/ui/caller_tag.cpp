/*
 * Keeps a caller's word in a member and mirrors it in a hidden label that the window owns, so
 * reads never go through the label.
 */
#include "ui/caller_tag.hpp"

#include <QLabel>

#include "ui/qt_text.hpp"

namespace quarvesto::ui {

CallerTag::CallerTag(QWidget* window, const QString& designText)
    : word_(designText), label_(new QLabel(designText, window)) {
  label_->setObjectName("lblMemory");
  label_->hide();
}

void CallerTag::write(const QString& word) {
  word_ = word;
  label_->setText(word);
}

QString CallerTag::word() const {
  return trimmed(word_);
}

QString CallerTag::exactWord() const {
  return word_;
}

}  // namespace quarvesto::ui
