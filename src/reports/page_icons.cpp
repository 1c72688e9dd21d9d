/*
 * Renders the built-in SVG icons at 300 dots per inch, transparent around the drawing.
 */
#include "reports/page_icons.hpp"

#include "reports/drawing.hpp"

// Outside any namespace, as Qt's resource registration requires.
static void registerIcons() {
  Q_INIT_RESOURCE(reports);
}

namespace quarvesto::reports {

namespace {

constexpr qreal kDotsPerMillimetre = 300 / 25.4;

}  // namespace

QImage pageIcon(const QString& name, QSizeF millimetres) {
  // Registers the resources once, before the first `:/` path is looked up.
  static const bool registered = (registerIcons(), true);
  Q_UNUSED(registered);
  const QString file = QStringLiteral(":/reports/%1.svg").arg(name);
  const QSize own = drawingSize(file);
  if (own.isEmpty()) return {};
  // In a box of 14 x 12 mm, 165 x 142 dots, a square drawing becomes 142 x 142.
  return drawing(file, own.scaled((millimetres * kDotsPerMillimetre).toSize(), Qt::KeepAspectRatio), Qt::transparent);
}

}  // namespace quarvesto::reports
