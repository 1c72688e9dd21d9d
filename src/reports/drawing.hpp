#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace quarvesto::reports {

// A drawing (an SVG file, or a resource ":/...") painted over the whole of a
// picture of `size` pixels laid with `background` first: on white the picture
// is opaque, on a background that shows through it keeps its transparency.
QImage drawing(const QString& file, QSize size, const QColor& background = Qt::white);

// The size the drawing gives itself; an empty size when the file is not a
// drawing.
QSize drawingSize(const QString& file);

}  // namespace quarvesto::reports
