#include "employees/drawn_picture.hpp"

#include "reports/drawing.hpp"

// Outside any namespace, as Qt's resource registration requires.
static void registerPictures() {
  Q_INIT_RESOURCE(quarvesto);
}

namespace quarvesto {

QImage drawnPicture(const QString& resource, QSize size) {
  static const bool registered = (registerPictures(), true);
  Q_UNUSED(registered);
  return reports::drawing(resource, size);
}

}  // namespace quarvesto
