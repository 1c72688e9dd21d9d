#include "reports/prepare.hpp"

#include <QPageSize>
#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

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
  const QSize detail = printedPictureSize(target.size());
  QImage image = object.picture;
  if (image.width() > detail.width()) image = image.scaled(detail, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return {.kind = Kind::Picture, .name = object.name, .box = target, .image = image};
}

// Line `index` of a multi-line text whose box is `box`. A line is never
// broken, and none of it may be lost at the box's edge: one wider than the box
// is drawn in a font just small enough for all of it.
DrawItem lineItem(const ReportObject& object, const QRectF& box, qsizetype index, const QString& text) {
  const QRectF lineBox(box.left(), box.top() + static_cast<qreal>(index) * object.lineHeight, box.width(),
                       object.lineHeight);
  const QString line = oneLine(text);
  ReportObject narrower = object;
  // Glyph widths do not shrink in step with the size: measured again until it
  // fits, or until a size below which no text can be read.
  constexpr qreal kSmallestPoints = 1;
  for (qreal width = measure(object.look.font, line).width;
       width > lineBox.width() && narrower.look.font.points > kSmallestPoints;
       width = measure(narrower.look.font, line).width) {
    constexpr qreal kMargin = 0.995;
    narrower.look.font.points =
        std::max(kSmallestPoints, narrower.look.font.points * lineBox.width() / width * kMargin);
  }
  return textItem(narrower, lineBox, line);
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
      for (qsizetype i = 0; i < object.lines.size(); ++i) items.push_back(lineItem(object, box, i, object.lines[i]));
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

// The pages being filled from top to bottom with bands; a page goes to the
// sink when the next one starts.
class PageFlow {
 public:
  PageFlow(const ReportTemplate& report, PageSink sink)
      : sink_(std::move(sink)),
        origin_(report.margins.left(), report.margins.top()),
        height_(paperSize(report.orientation).height() - report.margins.top() - report.margins.bottom()) {}

  qreal room() const { return height_ - y_; }
  bool atPageTop() const { return y_ == 0; }
  void advance(qreal millimetres) { y_ += millimetres; }
  void newPage() {
    sink_(std::exchange(page_, {}));
    y_ = 0;
  }
  void finish() { sink_(std::exchange(page_, {})); }
  // An object standing on the page, placed from the margins' corner.
  void stand(const ReportObject& object) { appendItems(object, origin_, page_.items); }
  // The items starting in [from, to) of a band, with `from` at the current height.
  void place(const std::vector<DrawItem>& items, qreal from, qreal to) {
    const QPointF offset = origin_ + QPointF(0, y_ - from);
    for (const DrawItem& item : items) {
      if (item.box.top() < from || item.box.top() >= to) continue;
      translate(page_.items.emplace_back(item), offset);
    }
  }

 private:
  PageSink sink_;
  PreparedPage page_;
  QPointF origin_;
  qreal height_;
  qreal y_ = 0;
};

// One band going down the pages: the items it has not placed yet, from
// `start_`, in millimetres from the band's top, on.
class BandFlow {
 public:
  BandFlow(PageFlow& flow, bool canSplit, std::vector<DrawItem> items = {})
      : flow_(flow), canSplit_(canSplit), items_(std::move(items)) {}

  // An item starting no higher than those before it. One that starts below
  // the page's end shows the band does not fit the rest of the page: the
  // items above the cut go on it, and it goes out.
  void addBelow(DrawItem item) {
    const qreal top = item.box.top();
    items_.push_back(std::move(item));
    while (canSplit_ && top >= start_ + flow_.room()) fillPage();
  }

  // The rest, now that the band's height is known.
  void end(qreal height) {
    for (;;) {
      const qreal rest = height - start_;
      if (rest <= flow_.room() || (flow_.atPageTop() && !canSplit_)) {
        flow_.place(items_, start_, std::numeric_limits<qreal>::infinity());
        flow_.advance(rest);
        return;
      }
      if (!fillPage()) return;
    }
  }

 private:
  // Fills the rest of the page with the items above the cut and starts the
  // next page; false when no item is left for it, which ends the band.
  bool fillPage() {
    const qreal end = canSplit_ ? cutAbove(items_, start_, start_ + flow_.room()) : start_;
    if (end <= start_) {
      flow_.newPage();
      return true;
    }
    flow_.place(items_, start_, end);
    if (!anyFrom(items_, end)) {
      flow_.advance(end - start_);
      return false;
    }
    flow_.newPage();
    std::erase_if(items_, [&](const DrawItem& item) { return item.box.top() < end; });
    start_ = end;
    return true;
  }

  PageFlow& flow_;
  bool canSplit_;
  std::vector<DrawItem> items_;
  qreal start_ = 0;
};

}  // namespace

struct PageLayout::State {
  PageFlow flow;
};

PageLayout::PageLayout(const ReportTemplate& report, PageSink sink)
    : state_(std::make_unique<State>(PageFlow(report, std::move(sink)))) {
  for (const ReportObject& object : report.objects) state_->flow.stand(object);
}

PageLayout::~PageLayout() = default;

void PageLayout::band(const Band& band) {
  std::vector<DrawItem> items;
  for (const ReportObject& object : band.objects) appendItems(object, QPointF(), items);
  BandFlow(state_->flow, band.canSplit, std::move(items)).end(band.height);
}

void PageLayout::growingBand(const Band& band, const LineSource& next) {
  if (band.objects.size() != 1 || band.objects.front().kind != Kind::Text || !band.objects.front().multiLine)
    throw ReportError("la banda " + band.name.toStdString() + " non ha un solo testo su più righe");
  const ReportObject& text = band.objects.front();
  BandFlow flow(state_->flow, band.canSplit);
  qsizetype count = 0;
  for (auto line = next(); line; line = next()) flow.addBelow(lineItem(text, text.box, count++, *line));
  flow.end(band.height + text.lineHeight * static_cast<qreal>(count));
}

void PageLayout::finish() {
  state_->flow.finish();
}

PreparedReport preparedFrame(const ReportTemplate& report) {
  return {.name = report.name, .orientation = report.orientation, .paper = paperSize(report.orientation)};
}

QSize printedPictureSize(QSizeF millimetres) {
  return (millimetres * kPictureDotsPerMillimetre).toSize();
}

PreparedReport prepare(const ReportTemplate& report) {
  PreparedReport prepared = preparedFrame(report);
  PageLayout layout(report, [&](PreparedPage&& page) { prepared.pages.push_back(std::move(page)); });
  for (const Band& band : report.bands) layout.band(band);
  layout.finish();
  return prepared;
}

}  // namespace quarvesto::reports
