/*
 * Paints laid-out pages on a paged device such as a printer or a PDF writer. PageRenderer's
 * constructor sets the sheet, starts one QPainter and scales it; each paint() call then takes a
 * page's items through PagePainter, and end() closes the painting. Item boxes go from millimetres
 * to dots of kLayoutDpi, and the painter's scale turns the dots into device pixels. render() runs
 * these steps in order for a report held whole in memory.
 */
#include "reports/render.hpp"

#include <QPageSize>
#include <QPainter>
#include <optional>
#include <string>
#include <utility>

#include "reports/print_fonts.hpp"

namespace quarvesto::reports {

namespace {

constexpr qreal kThinLine = 0.25;  // millimetres

constexpr qreal kDotsPerMillimetre = kLayoutDpi / 25.4;

// Paints in dots of kLayoutDpi, which the painter scales to the device's.
class PagePainter {
 public:
  PagePainter(QPainter& painter, qreal deviceDpi) : painter_(painter), deviceDpi_(deviceDpi) {}

  void paint(const DrawItem& item) {
    switch (item.kind) {
      case DrawItem::Kind::Text:
        paintText(item);
        break;
      case DrawItem::Kind::Rectangle:
        // The fill goes first: the frame's pen straddles the edge, and a later fill would cover
        // its inner half.
        if (item.fill.isValid()) painter_.fillRect(dots(item.box), item.fill);
        if (item.frame.isValid()) {
          painter_.setPen(thinPen(item.frame));
          painter_.setBrush(Qt::NoBrush);
          painter_.drawRect(dots(item.box));
        }
        break;
      case DrawItem::Kind::Line:
        painter_.setPen(thinPen(item.frame));
        painter_.drawLine(dots(item.box.topLeft()), dots(item.box.bottomRight()));
        break;
      case DrawItem::Kind::Picture:
        painter_.drawImage(dots(item.box), item.image);
        break;
    }
  }

 private:
  static QPointF dots(QPointF millimetres) { return millimetres * kDotsPerMillimetre; }
  static QRectF dots(const QRectF& millimetres) {
    return {dots(millimetres.topLeft()), millimetres.size() * kDotsPerMillimetre};
  }
  static QPen thinPen(const QColor& colour) { return QPen(colour, kThinLine * kDotsPerMillimetre); }

  void paintText(const DrawItem& item) {
    if (item.background.isValid()) painter_.fillRect(dots(item.box), item.background);
    // An empty text still gets its background, filled above.
    if (item.text.isEmpty()) return;
    // restore() undoes the clip, which would otherwise cut the items painted next.
    painter_.save();
    painter_.setClipRect(dots(item.box));
    // On a 600 dpi device 8 points are asked for as 16, and the painter's scale of 0.5 brings them
    // back to 8.
    painter_.setFont(printFont(item.font, deviceDpi_));
    painter_.setPen(item.colour);
    painter_.drawText(dots(item.baseline), item.text);
    painter_.restore();
  }

  QPainter& painter_;
  qreal deviceDpi_;
};

}  // namespace

QPageLayout pageLayout(const PreparedReport& report) {
  QPageLayout layout(QPageSize(QPageSize::A4), report.orientation, QMarginsF(), QPageLayout::Millimeter);
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

struct PageRenderer::State {
  State(const PreparedReport& frame, QPagedPaintDevice& target)
      : device(target), failed("impossibile stampare \"" + frame.name.toStdString() + "\"") {}

  // Not owned: it must outlive the renderer, whose painter may still have to end on it in the
  // destructor.
  QPagedPaintDevice& device;
  // Built up front, as the frame is not kept and end() may need the message.
  std::string failed;
  QPainter painter;
  // Empty until the painter has begun. It refers to `painter`, so it is declared after it and
  // destroyed before it.
  std::optional<PagePainter> pagePainter;
  bool firstPage = true;
};

PageRenderer::PageRenderer(const PreparedReport& frame, QPagedPaintDevice& device)
    : state_(std::make_unique<State>(frame, device)) {
  device.setPageLayout(pageLayout(frame));
  QPainter& painter = state_->painter;
  if (!painter.begin(&device)) throw ReportError(state_->failed);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const int dpi = device.logicalDpiY();
  // A device that kept margins of its own has its origin at their corner.
  painter.translate(-device.pageLayout().paintRectPixels(dpi).topLeft());
  // Scaling after the translation keeps the offset above in device pixels.
  painter.scale(qreal(dpi) / kLayoutDpi, qreal(dpi) / kLayoutDpi);
  state_->pagePainter.emplace(painter, dpi);
}

// Without end() (an exception on the way) the painting is ended all the same.
PageRenderer::~PageRenderer() = default;

void PageRenderer::paint(const PreparedPage& page) {
  // begin() has already opened the first page, so three pages take two newPage() calls.
  if (!std::exchange(state_->firstPage, false)) state_->device.newPage();
  for (const DrawItem& item : page.items) state_->pagePainter->paint(item);
}

void PageRenderer::end() {
  if (!state_->painter.end()) throw ReportError(state_->failed);
}

bool render(const PreparedReport& report, QPagedPaintDevice& device, const PagePainted& pagePainted) {
  PageRenderer renderer(report, device);
  bool whole = true;
  for (std::size_t page = 0; page < report.pages.size() && whole; ++page) {
    renderer.paint(report.pages[page]);
    if (pagePainted) whole = pagePainted(page + 1);
  }
  // Reached after a stop too, so that the pages painted so far are completed.
  renderer.end();
  return whole;
}

}  // namespace quarvesto::reports
