#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

#include "reports/report_template.hpp"

namespace quarvesto::reports {

inline constexpr bool kBold = true;
inline constexpr bool kRegular = false;

TextLook textLook(const QString& family, qreal points, bool bold, Qt::Alignment alignment, QColor colour = Qt::black,
                  QColor background = {});
TextLook arial(qreal points, bool bold, Qt::Alignment alignment, QColor colour = Qt::black);

// The objects of a template, appended in painting order: what is drawn later
// covers what was drawn before.
class PageObjects {
 public:
  // A rectangle with a thin frame.
  void box(QRectF box, QColor fill = {}, QColor frame = Qt::black);
  // A fixed text nobody fills.
  void caption(const QString& text, QRectF box, const TextLook& look);
  // A text filled by name.
  void field(const QString& name, QRectF box, const TextLook& look, const QString& designText = {});
  // A text of several lines, `lineHeight` millimetres each.
  void lines(const QString& name, QRectF box, const TextLook& look, qreal lineHeight);
  void line(QPointF from, QPointF to);
  // A drawing of resources/reports.
  void icon(const QString& drawing, QRectF box);
  // A picture filled by name.
  void picture(const QString& name, QRectF box);

  std::vector<ReportObject> take() { return std::move(objects_); }

 private:
  std::vector<ReportObject> objects_;
};

}  // namespace quarvesto::reports
