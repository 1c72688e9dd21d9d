/*
 * Gives windows their shared background, field font and placement. Both placement functions use
 * the primary screen when the window has none of its own.
 */
#include "app/base/widgets/window_look.hpp"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace quarvesto::ui {

void paintGradientBackground(QWidget* window, QColor top, QColor bottom) {
  QLinearGradient gradient(0, 0, 0, 1);
  // Object mode maps the coordinates 0 to 1 onto the painted object, so the gradient follows every
  // resize.
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  QPalette palette = window->palette();
  palette.setBrush(QPalette::Window, QBrush(gradient));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

QFont fieldFont(int pointSize) {
  QFont font(QStringLiteral("Verdana"), pointSize, QFont::Bold);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

void centreOnScreen(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  QRect frame = window->frameGeometry();
  // On a free area of 1920 x 1040 at the origin, a frame of 400 x 300 lands at 760, 370.
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

void openMaximised(QWidget* window) {
  const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
  window->setGeometry(screen->availableGeometry());
  window->setWindowState(Qt::WindowMaximized);
}

}  // namespace quarvesto::ui
