/*
 * Renders SVG files into raster pictures through Qt's SVG renderer, stretched to the size the
 * caller asks for.
 */
#include "reports/drawing.hpp"

#include <QPainter>
#include <QSvgRenderer>

namespace quarvesto::reports {

QImage drawing(const QString& file, QSize size, const QColor& background) {
  QImage picture(size, background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  picture.fill(background);
  QPainter painter(&picture);
  // A file that does not load paints nothing, leaving the bare background.
  QSvgRenderer(file).render(&painter, QRectF(picture.rect()));
  return picture;
}

QSize drawingSize(const QString& file) {
  const QSvgRenderer renderer(file);
  return renderer.isValid() ? renderer.defaultSize() : QSize();
}

}  // namespace quarvesto::reports
