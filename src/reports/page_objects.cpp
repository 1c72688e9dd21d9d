/*
 * Builds the records a page template is made of, one appended per call, with measures in
 * millimetres. An object with a name waits to be filled; captions, boxes, lines and icons carry
 * none and stay as they are. The list leaves through take() once the page is complete.
 */
#include "reports/page_objects.hpp"

#include "reports/page_icons.hpp"

namespace quarvesto::reports {

using Kind = ReportObject::Kind;

TextLook textLook(const QString& family, qreal points, bool bold, Qt::Alignment alignment, QColor colour,
                  QColor background) {
  return {.font = {family, points, bold}, .colour = colour, .background = background, .alignment = alignment};
}

TextLook arial(qreal points, bool bold, Qt::Alignment alignment, QColor colour) {
  return textLook(QStringLiteral("Arial"), points, bold, alignment, colour);
}

void PageObjects::box(QRectF box, QColor fill, QColor frame) {
  objects_.push_back({.kind = Kind::Rectangle, .box = box, .fill = fill, .frame = frame});
}

void PageObjects::caption(const QString& text, QRectF box, const TextLook& look) {
  field({}, box, look, text);
}

void PageObjects::field(const QString& name, QRectF box, const TextLook& look, const QString& designText) {
  objects_.push_back({.kind = Kind::Text, .name = name, .box = box, .look = look, .lines = {designText}});
}

void PageObjects::lines(const QString& name, QRectF box, const TextLook& look, qreal lineHeight) {
  objects_.push_back(
      {.kind = Kind::Text, .name = name, .box = box, .look = look, .multiLine = true, .lineHeight = lineHeight});
}

void PageObjects::line(QPointF from, QPointF to) {
  // The two ends are kept as opposite corners, so an upright line has a box of width 0.
  objects_.push_back({.kind = Kind::Line, .box = QRectF(from, to), .frame = Qt::black});
}

void PageObjects::icon(const QString& drawing, QRectF box) {
  // Rendered now, at the box's size; an unknown drawing gives a null picture, which prepare()
  // leaves out.
  objects_.push_back({.kind = Kind::Picture, .box = box, .picture = pageIcon(drawing, box.size())});
}

void PageObjects::picture(const QString& name, QRectF box) {
  // Stays null, and so unprinted, until a picture is set under this name.
  objects_.push_back({.kind = Kind::Picture, .name = name, .box = box});
}

}  // namespace quarvesto::reports
