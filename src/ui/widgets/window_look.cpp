#include "ui/widgets/window_look.hpp"

#include <QApplication>
#include <QLayout>
#include <QLinearGradient>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/high_contrast.hpp"

namespace quarvesto::ui {

namespace {

constexpr const char* kGradientTop = "quarvestoGradientTop";
constexpr const char* kGradientBottom = "quarvestoGradientBottom";
constexpr int kScrollBarExtent = 16;
// Room round a control scrolled into sight, for the frame drawn round it.
constexpr int kFocusMargin = 12;
const QString kScrollBarLook =
    QStringLiteral(
        "QScrollBar { background: #E6E6E6; border: none; }"
        "QScrollBar:vertical { width: %1px; } QScrollBar:horizontal { height: %1px; }"
        "QScrollBar::handle { background: #5F5F5F; border-radius: 4px; margin: 2px; }"
        "QScrollBar::handle:vertical { min-height: 32px; } QScrollBar::handle:horizontal { min-width: 32px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
        .arg(kScrollBarExtent);

}  // namespace

void paintGradientBackground(QWidget* window, QColor top, QColor bottom) {
  window->setProperty(kGradientTop, top);
  window->setProperty(kGradientBottom, bottom);
  QLinearGradient gradient(0, 0, 0, 1);
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  QPalette palette = window->palette();
  // In high contrast every text stands on white.
  palette.setBrush(QPalette::Window, highContrast() ? QBrush(Qt::white) : QBrush(gradient));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

void repaintGradientBackgrounds() {
  for (QWidget* widget : QApplication::allWidgets()) {
    const QVariant top = widget->property(kGradientTop);
    if (top.isValid())
      paintGradientBackground(widget, top.value<QColor>(), widget->property(kGradientBottom).value<QColor>());
  }
}

QScrollArea* scrollWhenTooSmall(QWidget* form) {
  auto* area = new QScrollArea;
  area->setObjectName(QStringLiteral("scrModulo"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidget(form);
  // A dark handle on a light track, plain to see on any background.
  for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) bar->setStyleSheet(kScrollBarLook);
  area->setAutoFillBackground(false);
  area->viewport()->setAutoFillBackground(false);
  form->setAutoFillBackground(false);
  // Wherever the focus goes in the form (Tab, Enter, a message's close), it is
  // scrolled into sight with its focus frame.
  QObject::connect(qApp, &QApplication::focusChanged, area, [area, form](QWidget*, QWidget* now) {
    if (!now || !form->isAncestorOf(now)) return;
    // The whole control, where Qt's own scrolling would show a field's cursor only.
    const QRect shown(now->mapTo(form, QPoint()), now->size());
    area->ensureVisible(shown.center().x(), shown.center().y(), shown.width() / 2 + kFocusMargin,
                        shown.height() / 2 + kFocusMargin);
  });
  return area;
}

QFont fieldFont(int pointSize) {
  QFont font(QStringLiteral("Verdana"), pointSize, QFont::Bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

namespace {

constexpr qreal kUsualDpi = 96;
// The least frame a window manager puts round a window: a title bar and thin edges.
constexpr QMargins kLeastFrame(4, 30, 4, 4);

// The window manager's frame around `window`. Before a dialog is first shown
// it has none yet: it will get the one of the window it stands over, whose
// title bar would otherwise push it below the middle.
QMargins frameMargins(const QWidget* window) {
  const QWidget* framed = window->isVisible() || !window->parentWidget() ? window : window->parentWidget()->window();
  const QRect frame = framed->frameGeometry();
  const QRect inside = framed->geometry();
  return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
          frame.bottom() - inside.bottom()};
}

}  // namespace

void centreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  QRect frame = window->geometry().marginsAdded(frameMargins(window));
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

QWidget* scrollContentsWhenTooSmall(QWidget* window) {
  auto* form = new QWidget;
  form->setObjectName(QStringLiteral("pnlModulo"));
  // The form takes the window's layout, and with it the controls it places.
  form->setLayout(window->layout());
  // Controls the layout does not place (the focus frames) go along where they stand.
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != form && !child->isWindow()) child->setParent(form);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scrollWhenTooSmall(form));
  return form;
}

QSize sizeForText(const QWidget* widget, QSize usual) {
  const QScreen* screen = widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
  const qreal textScale = screen->logicalDotsPerInch() / kUsualDpi;
  return textScale > 1 ? (usual * textScale).expandedTo(widget->layout()->minimumSize()) : usual;
}

void fixSizeWithinScreen(QWidget* window, QSize size) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  const QSize needed = sizeForText(window, size);
  // A window not shown yet, over none, has no frame yet: the one it will get is assumed.
  const QMargins frame = frameMargins(window) | kLeastFrame;
  const QSize room =
      screen->availableGeometry().size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  if (needed.width() <= room.width() && needed.height() <= room.height()) {
    window->setFixedSize(needed);
    return;
  }
  scrollContentsWhenTooSmall(window)->setMinimumSize(needed);
  // Where one way scrolls, its bar takes room the other way, when there is any.
  const QSize bars(needed.height() > room.height() ? kScrollBarExtent : 0,
                   needed.width() > room.width() ? kScrollBarExtent : 0);
  window->setFixedSize((needed + bars).boundedTo(room));
}

void openMaximised(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  window->setGeometry(screen->availableGeometry());
  window->setWindowState(Qt::WindowMaximized);
}

}  // namespace quarvesto::ui
