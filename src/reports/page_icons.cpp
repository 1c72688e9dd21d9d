#include "reports/page_icons.hpp"

#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace, as Qt's resource registration requires.
static void registerIcons() {
  Q_INIT_RESOURCE(reports);
}

namespace quarvesto::reports {

namespace {

constexpr qreal kDotsPerMillimetre = 300 / 25.4;

}  // namespace

QImage pageIcon(const QString& name, QSizeF millimetres) {
  static const bool registered = (registerIcons(), true);
  Q_UNUSED(registered);
  QSvgRenderer drawing(QStringLiteral(":/reports/%1.svg").arg(name));
  if (!drawing.isValid()) return {};
  const QSize size = drawing.defaultSize().scaled((millimetres * kDotsPerMillimetre).toSize(), Qt::KeepAspectRatio);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  drawing.render(&painter);
  return image;
}

}  // namespace quarvesto::reports
