#include "ui/widgets/picture.hpp"

#include <QMouseEvent>
#include <QPainter>

// Outside any namespace, as Qt's resource registration requires.
static void registerPictures() {
  Q_INIT_RESOURCE(quarvesto);
}

namespace quarvesto::ui {

Picture::Picture(const char* name, const QString& resource, QSize size, QWidget* parent)
    : QWidget(parent), size_(size) {
  static const bool registered = (registerPictures(), true);
  Q_UNUSED(registered);
  renderer_.load(resource);
  setObjectName(QString::fromLatin1(name));
  setFixedSize(size);
  renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
}

void Picture::makeClickable() {
  clickable_ = true;
  setCursor(Qt::PointingHandCursor);
}

void Picture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A picture that does nothing yet, or not now, is drawn faded.
  if (!isEnabled()) painter.setOpacity(0.35);
  renderer_.render(&painter, QRectF(rect()));
}

void Picture::mousePressEvent(QMouseEvent* event) {
  pressed_ = clickable_ && event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
  QWidget::mouseReleaseEvent(event);
}

}  // namespace quarvesto::ui
