#include "reports/placeholder_portrait.hpp"

#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace, as Qt's resource registration requires.
static void registerPortrait() {
  Q_INIT_RESOURCE(reports);
}

namespace quarvesto::reports {

QImage placeholderPortrait() {
  static const bool registered = (registerPortrait(), true);
  Q_UNUSED(registered);
  QImage portrait(QSize(307, 394), QImage::Format_RGB32);
  portrait.fill(Qt::white);
  QPainter painter(&portrait);
  QSvgRenderer(QStringLiteral(":/reports/ritratto.svg")).render(&painter, QRectF(portrait.rect()));
  return portrait;
}

}  // namespace quarvesto::reports
