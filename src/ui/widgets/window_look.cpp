#include "ui/widgets/window_look.hpp"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace quarvesto::ui {

void paintGradientBackground(QWidget* window, QColor top, QColor bottom) {
  QLinearGradient gradient(0, 0, 0, 1);
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  QPalette palette = window->palette();
  palette.setBrush(QPalette::Window, QBrush(gradient));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

QScrollArea* scrollWhenTooSmall(QWidget* form) {
  auto* area = new QScrollArea;
  area->setObjectName(QStringLiteral("scrModulo"));
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidget(form);
  area->setAutoFillBackground(false);
  area->viewport()->setAutoFillBackground(false);
  form->setAutoFillBackground(false);
  return area;
}

QFont fieldFont(int pointSize) {
  QFont font(QStringLiteral("Verdana"), pointSize, QFont::Bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

namespace {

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

void openMaximised(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  window->setGeometry(screen->availableGeometry());
  window->setWindowState(Qt::WindowMaximized);
}

}  // namespace quarvesto::ui
