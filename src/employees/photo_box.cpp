#include "employees/photo_box.hpp"

#include <QPainter>

namespace quarvesto {

QSize fittedSize(QSize picture, QSize box) {
  if (picture.width() <= box.width() && picture.height() <= box.height()) return picture;
  return picture.scaled(box, Qt::KeepAspectRatio);
}

PhotoBox::PhotoBox(const char* name, QSize size, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
  setFixedSize(size);
}

void PhotoBox::setPicture(const QImage& picture) {
  picture_ = picture;
  shown_ = QImage();
  update();
}

QRect PhotoBox::pictureRect() const {
  if (picture_.isNull()) return {};
  QRect shown(QPoint(), fittedSize(picture_.size(), size()));
  shown.moveCenter(rect().center());
  return shown;
}

// A phone photo has fifty times the pixels of the box: it is reduced once for
// the size shown, not at every paint.
void PhotoBox::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  const QRect shown = pictureRect();
  if (shown_.size() != shown.size())
    shown_ = shown.size() == picture_.size()
                 ? picture_
                 : picture_.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPainter painter(this);
  painter.drawImage(shown.topLeft(), shown_);
}

}  // namespace quarvesto
