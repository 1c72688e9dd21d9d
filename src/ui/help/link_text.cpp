#include "ui/help/link_text.hpp"

#include <QMouseEvent>

#include "ui/widgets/picture.hpp"

namespace quarvesto {

LinkText::LinkText(const char* name, const QString& text, QWidget* parent) : QLabel(text, parent) {
  setObjectName(QString::fromLatin1(name));
  QFont font(QStringLiteral("Tahoma"), 14);
  font.setStyleHint(QFont::SansSerif);
  font.setUnderline(true);
  setFont(font);
  setCursor(Qt::PointingHandCursor);
  colour(kColour);
}

void LinkText::pairWith(ui::Picture* picture) {
  picture->makeClickable(text());
  picture->installEventFilter(this);
  connect(picture, &ui::Picture::clicked, this, &LinkText::clicked);
}

void LinkText::colour(QRgb rgb) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, QColor(rgb));
  setPalette(palette);
}

void LinkText::follow(const QEvent* event) {
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return;
  colour(event->type() == QEvent::MouseButtonPress ? kPressedColour : kColour);
}

bool LinkText::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) follow(event);
  return false;
}

void LinkText::mousePressEvent(QMouseEvent* event) {
  follow(event);
  pressed_ = event->button() == Qt::LeftButton;
}

void LinkText::mouseReleaseEvent(QMouseEvent* event) {
  follow(event);
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

}  // namespace quarvesto
