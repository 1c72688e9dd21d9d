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
  update();
}

QRect PhotoBox::pictureRect() const {
  if (picture_.isNull()) return {};
  QRect shown(QPoint(), fittedSize(picture_.size(), size()));
  shown.moveCenter(rect().center());
  return shown;
}

void PhotoBox::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(pictureRect(), picture_);
}

}  // namespace quarvesto
