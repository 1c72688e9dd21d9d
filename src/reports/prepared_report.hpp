#pragma once

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "reports/report_template.hpp"

// A report laid out into pages: what to draw where, in millimetres from the
// top-left corner of the paper. Rendering only paints these items.
namespace quarvesto::reports {

struct DrawItem {
  using Kind = ReportObject::Kind;

  Kind kind = Kind::Text;
  QString name{};  // of the template object the item comes from
  // Text: the box it is clipped at. Rectangle: the box. Line: from the
  // top-left to the bottom-right corner. Picture: where the image goes.
  QRectF box{};

  // Text: one line, drawn literally from `baseline` (its left end) and cut
  // at the box's edges; `width` is the whole text's.
  QString text{};
  FontSpec font{};
  QColor colour{};
  QColor background{};  // invalid: none
  Qt::Alignment alignment{};
  QPointF baseline{};
  qreal width = 0;

  QColor fill{};   // rectangle; invalid: none
  QColor frame{};  // rectangle and line; invalid: none
  QImage image{};
};

struct PreparedPage {
  std::vector<DrawItem> items{};  // in painting order
};

struct PreparedReport {
  QString name{};
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QSizeF paper{};  // millimetres, as oriented
  std::vector<PreparedPage> pages{};
};

}  // namespace quarvesto::reports
