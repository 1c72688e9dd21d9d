/*
 * Draws an SVG resource as a widget that can also act as a button. The constructor loads the
 * drawing and gathers its words; makeClickable() then turns on the hand cursor, Tab focus and the
 * spoken name. A mouse click is put together from a press and a release, while the keyboard and
 * assistive technology go through press(); all of them end in clicked(). PictureAccessible reads
 * the widget's state at each call, so it follows a later makeClickable().
 */
#include "ui/widgets/picture.hpp"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QXmlStreamReader>

#include "ui/high_contrast.hpp"

// Outside any namespace, as Qt's resource registration requires.
static void registerPictures() {
  Q_INIT_RESOURCE(quarvesto);
}

namespace quarvesto::ui {

namespace {

constexpr qreal kOutlineWidth = 2;

// A picture as assistive technology sees it: a button that can be pressed
// when it acts, a graphic when it only shows.
class PictureAccessible : public QAccessibleWidget {
 public:
  explicit PictureAccessible(Picture* picture)
      : QAccessibleWidget(picture, picture->isClickable() ? QAccessible::Button : QAccessible::Graphic) {}

  QAccessible::Role role() const override {
    return picture()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
  }
  // Unnamed, a picture is called by the words drawn in it.
  QString text(QAccessible::Text kind) const override {
    const QString text = QAccessibleWidget::text(kind);
    return kind == QAccessible::Name && text.isEmpty() ? picture()->drawnText() : text;
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (picture()->isClickable()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && picture()->isClickable())
      picture()->press();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  Picture* picture() const { return static_cast<Picture*>(widget()); }
};

// The words of the drawing's texts, in the order they are drawn.
QString wordsIn(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader svg(&file);
  QStringList words;
  int insideText = 0;
  while (!svg.atEnd()) {
    switch (svg.readNext()) {
      case QXmlStreamReader::StartElement:
        if (svg.name() == QLatin1String("text")) ++insideText;
        break;
      case QXmlStreamReader::EndElement:
        if (svg.name() == QLatin1String("text")) --insideText;
        break;
      case QXmlStreamReader::Characters:
        // Only text elements are counted, so the words of a tspan nested in one are kept: "Salva"
        // followed by a tspan "nota" gives "Salva nota". A title outside them is left out.
        if (insideText > 0) words << svg.text().toString().simplified();
        break;
      default:
        break;
    }
  }
  // Runs of white space, such as indentation, were simplified to empty strings, which would leave
  // double spaces in the joined words.
  words.removeAll(QString());
  return words.join(u' ');
}

// Qt asks its factories about objects of other classes too; null leaves those to the others.
QAccessibleInterface* pictureAccessible(const QString&, QObject* object) {
  auto* picture = qobject_cast<Picture*>(object);
  return picture ? new PictureAccessible(picture) : nullptr;
}

}  // namespace

Picture::Picture(const char* name, const QString& resource, QSize size, QWidget* parent)
    : QWidget(parent), size_(size) {
  // Runs once, at the first picture made. It must come before load() and wordsIn(), which find no
  // ":/" path until the resources are registered.
  static const bool registered = (registerPictures(), QAccessible::installFactory(pictureAccessible), true);
  Q_UNUSED(registered);
  renderer_.load(resource);
  drawnText_ = wordsIn(resource);
  setObjectName(QString::fromLatin1(name));
  setFixedSize(size);
  renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
}

void Picture::makeClickable(const QString& name) {
  clickable_ = true;
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::TabFocus);
  setAccessibleName(name);
}

void Picture::press() {
  if (clickable_ && isEnabled()) emit clicked();
}

void Picture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // A picture that does nothing yet, or not now, is drawn faded.
  if (!isEnabled()) painter.setOpacity(0.35);
  renderer_.render(&painter, QRectF(rect()));
  if (!hasFocus()) return;
  painter.setOpacity(1);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(kFocusOutline), kOutlineWidth));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on its path: 2 pixels wide, it is moved in by 1 so that its outer half is
  // not cut off at the widget's edge.
  const qreal inset = kOutlineWidth / 2;
  painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
}

void Picture::mousePressEvent(QMouseEvent* event) {
  pressed_ = clickable_ && event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs a left press and a left release, both on the picture: dragging off before
  // letting go cancels it. The release of any button clears pressed_, before clicked() is emitted.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) emit clicked();
  QWidget::mouseReleaseEvent(event);
}

bool isPressKey(const QKeyEvent& key) {
  const int pressed = key.key();
  return !key.isAutoRepeat() && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
         (pressed == Qt::Key_Space || pressed == Qt::Key_Return || pressed == Qt::Key_Enter);
}

void Picture::keyPressEvent(QKeyEvent* event) {
  if (clickable_ && isPressKey(*event)) {
    press();
    // The event stays accepted, so Enter does not go on to the parent, where a dialog would press
    // its default button.
    return;
  }
  QWidget::keyPressEvent(event);
}

void Picture::focusInEvent(QFocusEvent* event) {
  update();
  QWidget::focusInEvent(event);
}

void Picture::focusOutEvent(QFocusEvent* event) {
  update();
  QWidget::focusOutEvent(event);
}

}  // namespace quarvesto::ui
