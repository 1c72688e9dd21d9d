/*
 * Marks the focused field with a larger sibling widget lying behind it. Both constructors turn
 * their list into addFrame calls, which place the frame, leave it hidden and hook the field's
 * events. From then on eventFilter works through frames_ alone, moving, showing or hiding the
 * frame that belongs to the watched field.
 */
#include "ui/fields/focus_frames.hpp"

#include <QFocusEvent>
#include <QLinearGradient>
#include <QPainter>

#include "ui/fields/controls.hpp"
#include "ui/high_contrast.hpp"

namespace quarvesto::ui {

namespace {

class FocusFrame : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (highContrast()) {
      painter.fillRect(rect(), QColor(kFocusOutline));
      return;
    }
    painter.fillRect(rect(), Qt::yellow);
    QLinearGradient outline(0, 0, 0, height());
    outline.setColorAt(0, Qt::yellow);
    outline.setColorAt(1, Qt::white);
    painter.setPen(QPen(QBrush(outline), 2));
    // The 2-pixel pen is centred on its path, so an inset of 1 keeps the whole stroke inside the
    // widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

QString frameName(const QString& field) {
  return QStringLiteral("eff") + (field.startsWith(QLatin1String("txt")) ? field.mid(3) : field);
}

// With the margin of 4, a field at (100, 50) sized 200x24 gets a frame at (96, 46) sized 208x32.
void place(QWidget* frame, const QWidget* field) {
  frame->setGeometry(
      field->geometry().adjusted(-kFocusFrameMargin, -kFocusFrameMargin, kFocusFrameMargin, kFocusFrameMargin));
}

}  // namespace

FocusFrames::FocusFrames(QWidget* window, std::span<const char* const> fields) : QObject(window) {
  for (const char* name : fields) {
    auto* field = control(window, name);
    addFrame(field, frameName(field->objectName()));
  }
}

FocusFrames::FocusFrames(QWidget* window, std::span<const FramedField> fields) : QObject(window) {
  for (const FramedField& row : fields) addFrame(control(window, row.field), QString::fromLatin1(row.frame));
}

void FocusFrames::addFrame(QWidget* field, const QString& name) {
  auto* frame = new FocusFrame(field->parentWidget());
  frame->setObjectName(name);
  frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  frame->hide();
  place(frame, field);
  // Stacking works only between siblings, hence the frame's parent is the field's own parent.
  frame->stackUnder(field);
  frames_.insert(field, frame);
  field->installEventFilter(this);
}

bool FocusFrames::eventFilter(QObject* watched, QEvent* event) {
  QWidget* frame = frames_.value(watched);
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      place(frame, static_cast<QWidget*>(watched));
      break;
    case QEvent::FocusIn:
      frame->show();
      break;
    case QEvent::FocusOut:
      if (!keepsFocus(static_cast<QFocusEvent*>(event)->reason())) frame->hide();
      break;
    default:
      break;
  }
  // The event is only observed: the field still has to handle it.
  return false;
}

}  // namespace quarvesto::ui
