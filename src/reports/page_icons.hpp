#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace quarvesto::reports {

// One of the drawings of resources/reports ("treno"), as a picture sharp
// enough on paper at `millimetres`.
QImage pageIcon(const QString& name, QSizeF millimetres);

}  // namespace quarvesto::reports
