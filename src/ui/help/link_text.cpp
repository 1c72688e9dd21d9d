/*
 * Turns a label into a link that works by mouse, keyboard and assistive technology, all three
 * ending in the signal clicked(). Mouse events on the label reach its own handlers. Those on a
 * paired picture pass through the event filter, which only changes the colour, while the picture's
 * own signal is forwarded as the click. Between press and release, pressed_ remembers that the
 * left button went down on the label.
 */
#include "ui/help/link_text.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/high_contrast.hpp"
#include "ui/widgets/picture.hpp"

namespace quarvesto {

namespace {

// To assistive technology the text is a link named by its words, followed
// through its press action.
class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkText* link) : QAccessibleWidget(link, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return link()->text();
    return QAccessibleWidget::text(kind);
  }
  QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }
  void doAction(const QString& action) override {
    if (action == pressAction())
      emit link()->clicked();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  LinkText* link() const { return static_cast<LinkText*>(widget()); }
};

// Qt offers it objects of every class, so the cast picks out the links; null leaves the others to
// the remaining factories.
QAccessibleInterface* linkAccessible(const QString&, QObject* object) {
  auto* link = qobject_cast<LinkText*>(object);
  return link ? new LinkAccessible(link) : nullptr;
}

}  // namespace

LinkText::LinkText(const char* name, const QString& text, QWidget* parent) : QLabel(text, parent) {
  setObjectName(QString::fromLatin1(name));
  QFont font(QStringLiteral("Tahoma"), 14);
  font.setStyleHint(QFont::SansSerif);
  font.setUnderline(true);
  setFont(font);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  colour(kColour);
  // A static initialiser runs once, so the first link installs the factory and later ones do not
  // add it again.
  static const bool accessible = (QAccessible::installFactory(linkAccessible), true);
  Q_UNUSED(accessible);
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

// The cast is unchecked: callers must pass a mouse event.
void LinkText::follow(const QEvent* event) {
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  if (mouse->button() != Qt::LeftButton) return;
  colour(event->type() == QEvent::MouseButtonPress ? kPressedColour : kColour);
}

bool LinkText::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) follow(event);
  // False lets the event go on to the picture, which needs it to notice its own click.
  return false;
}

void LinkText::mousePressEvent(QMouseEvent* event) {
  follow(event);
  pressed_ = event->button() == Qt::LeftButton;
}

void LinkText::mouseReleaseEvent(QMouseEvent* event) {
  follow(event);
  // Dragging off the text before letting go cancels the click, though the colour has already gone
  // back.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
}

void LinkText::keyPressEvent(QKeyEvent* event) {
  if (ui::isPressKey(*event)) {
    emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void LinkText::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  painter.setPen(QPen(QColor(ui::kFocusOutline), 2));
  // The pen is centred on the line, so an inset of 1 keeps its width of 2 inside the widget: at
  // 100 wide, the left stroke covers 0 to 2.
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

}  // namespace quarvesto
