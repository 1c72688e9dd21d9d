#include "reports/prepare.hpp"

#include <QPageSize>
#include <algorithm>
#include <limits>

#include "reports/print_fonts.hpp"

namespace quarvesto::reports {

namespace {

using Kind = ReportObject::Kind;

// Pictures keep at most this much detail: a camera's photo would only swell
// the printed document.
constexpr qreal kPictureDotsPerMillimetre = 300 / 25.4;

QSizeF paperSize(QPageLayout::Orientation orientation) {
  const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
  return orientation == QPageLayout::Landscape ? a4.transposed() : a4;
}

// Control characters would break the one line a text is drawn on.
QString oneLine(QString text) {
  for (QChar& c : text)
    if (c.unicode() < 0x20) c = QLatin1Char(' ');
  return text;
}

DrawItem textItem(const ReportObject& object, const QRectF& box, const QString& text) {
  const TextMetrics metrics = measure(object.look.font, text);
  const Qt::Alignment alignment = object.look.alignment;
  qreal x = box.left();
  if (alignment & Qt::AlignRight) x = box.right() - metrics.width;
  if (alignment & Qt::AlignHCenter) x = box.center().x() - metrics.width / 2;
  const qreal baseline = box.center().y() + (metrics.ascent - metrics.descent) / 2;
  return {.kind = Kind::Text,
          .name = object.name,
          .box = box,
          .text = text,
          .font = object.look.font,
          .colour = object.look.colour,
          .background = object.look.background,
          .alignment = alignment,
          .baseline = QPointF(x, baseline),
          .width = metrics.width};
}

QRectF fitted(const QSize& image, const QRectF& box) {
  QRectF target(QPointF(), QSizeF(image).scaled(box.size(), Qt::KeepAspectRatio));
  target.moveCenter(box.center());
  return target;
}

DrawItem pictureItem(const ReportObject& object, const QRectF& box) {
  const QRectF target = fitted(object.picture.size(), box);
  const QSize detail = (target.size() * kPictureDotsPerMillimetre).toSize();
  QImage image = object.picture;
  if (image.width() > detail.width()) image = image.scaled(detail, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return {.kind = Kind::Picture, .name = object.name, .box = target, .image = image};
}

// The items of one object whose box is placed at `origin`.
void appendItems(const ReportObject& object, QPointF origin, std::vector<DrawItem>& items) {
  const QRectF box = object.box.translated(origin);
  switch (object.kind) {
    case Kind::Text:
      if (!object.multiLine) {
        items.push_back(textItem(object, box, oneLine(object.lines.join(QLatin1Char(' ')))));
        break;
      }
      for (qsizetype i = 0; i < object.lines.size(); ++i) {
        const QRectF lineBox(box.left(), box.top() + i * object.lineHeight, box.width(), object.lineHeight);
        items.push_back(textItem(object, lineBox, oneLine(object.lines[i])));
      }
      break;
    case Kind::Rectangle:
    case Kind::Line:
      items.push_back(
          {.kind = object.kind, .name = object.name, .box = box, .fill = object.fill, .frame = object.frame});
      break;
    case Kind::Picture:
      if (!object.picture.isNull()) items.push_back(pictureItem(object, box));
      break;
  }
}

void translate(DrawItem& item, QPointF offset) {
  item.box.translate(offset);
  item.baseline += offset;
}

// The highest cut at or above `limit` that crosses none of the items
// starting below `start`.
qreal cutAbove(const std::vector<DrawItem>& items, qreal start, qreal limit) {
  qreal cut = limit;
  for (bool moved = true; moved;) {
    moved = false;
    for (const DrawItem& item : items) {
      const qreal top = item.box.top();
      if (top > start && top < cut && item.box.bottom() > cut) {
        cut = top;
        moved = true;
      }
    }
  }
  return cut;
}

bool anyFrom(const std::vector<DrawItem>& items, qreal from) {
  return std::any_of(items.begin(), items.end(), [&](const DrawItem& item) { return item.box.top() >= from; });
}

// The pages being filled from top to bottom with bands.
class PageFlow {
 public:
  PageFlow(PreparedReport& report, const QMarginsF& margins)
      : report_(report),
        origin_(margins.left(), margins.top()),
        height_(report.paper.height() - margins.top() - margins.bottom()) {}

  qreal room() const { return height_ - y_; }
  bool atPageTop() const { return y_ == 0; }
  void advance(qreal millimetres) { y_ += millimetres; }
  void newPage() {
    report_.pages.emplace_back();
    y_ = 0;
  }
  // The items starting in [from, to) of a band, with `from` at the current height.
  void place(const std::vector<DrawItem>& items, qreal from, qreal to) {
    const QPointF offset = origin_ + QPointF(0, y_ - from);
    for (const DrawItem& item : items) {
      if (item.box.top() < from || item.box.top() >= to) continue;
      translate(report_.pages.back().items.emplace_back(item), offset);
    }
  }

 private:
  PreparedReport& report_;
  QPointF origin_;
  qreal height_;
  qreal y_ = 0;
};

void flowBand(const Band& band, PageFlow& flow) {
  std::vector<DrawItem> items;
  for (const ReportObject& object : band.objects) appendItems(object, QPointF(), items);
  for (qreal start = 0;;) {
    const qreal rest = band.height - start;
    if (rest <= flow.room() || (flow.atPageTop() && !band.canSplit)) {
      flow.place(items, start, std::numeric_limits<qreal>::infinity());
      flow.advance(rest);
      return;
    }
    const qreal end = band.canSplit ? cutAbove(items, start, start + flow.room()) : start;
    if (end <= start) {
      flow.newPage();
      continue;
    }
    flow.place(items, start, end);
    if (!anyFrom(items, end)) {
      flow.advance(end - start);
      return;
    }
    flow.newPage();
    start = end;
  }
}

}  // namespace

PreparedReport prepare(const ReportTemplate& report) {
  PreparedReport prepared{
      .name = report.name, .orientation = report.orientation, .paper = paperSize(report.orientation)};
  prepared.pages.emplace_back();
  const QPointF origin(report.margins.left(), report.margins.top());
  for (const ReportObject& object : report.objects) appendItems(object, origin, prepared.pages.front().items);
  PageFlow flow(prepared, report.margins);
  for (const Band& band : report.bands) flowBand(band, flow);
  return prepared;
}

}  // namespace quarvesto::reports
