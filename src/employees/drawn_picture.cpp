#include "employees/drawn_picture.hpp"

#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace, as Qt's resource registration requires.
static void registerPictures() {
  Q_INIT_RESOURCE(quarvesto);
}

namespace quarvesto {

QImage drawnPicture(const QString& resource, QSize size) {
  static const bool registered = (registerPictures(), true);
  Q_UNUSED(registered);
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  QSvgRenderer(resource).render(&painter, QRectF(picture.rect()));
  return picture;
}

}  // namespace quarvesto
