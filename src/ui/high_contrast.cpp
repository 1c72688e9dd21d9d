#include "ui/high_contrast.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QPointer>

#include "ui/widgets/window_look.hpp"

namespace quarvesto::ui {

namespace {

constexpr int kRingWidth = 2;
constexpr int kRingGap = 1;

bool& state() {
  static bool on = false;
  return on;
}

// The outline drawn round the button or list with the focus, on its parent
// beside it: a frame the mouse goes through.
class Ring : public QWidget {
 public:
  explicit Ring(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

  void surround(QWidget* target) {
    if (parentWidget() != target->parentWidget()) setParent(target->parentWidget());
    const int out = kRingWidth + kRingGap;
    setGeometry(target->geometry().adjusted(-out, -out, out, out));
    raise();
    show();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(QColor(kFocusOutline), kRingWidth));
    painter.drawRect(QRectF(rect()).adjusted(kRingWidth / 2.0, kRingWidth / 2.0, -kRingWidth / 2.0, -kRingWidth / 2.0));
  }
};

// Buttons and lists have no outline of their own; fields and pictures have.
bool ringed(const QObject* watched) {
  return qobject_cast<const QAbstractButton*>(watched) || qobject_cast<const QAbstractItemView*>(watched);
}

// Lives as long as the application, or until high contrast is turned off.
class FocusRing : public QObject {
 public:
  FocusRing() : QObject(QCoreApplication::instance()) { QCoreApplication::instance()->installEventFilter(this); }
  ~FocusRing() override { delete ring_; }
  FocusRing(const FocusRing&) = delete;
  FocusRing& operator=(const FocusRing&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) || !ringed(watched)) return false;
    auto* target = static_cast<QWidget*>(watched);
    if (!target->parentWidget()) return false;
    if (!ring_) ring_ = new Ring(target->parentWidget());
    if (event->type() == QEvent::FocusIn)
      ring_->surround(target);
    else
      ring_->hide();
    return false;
  }

 private:
  QPointer<Ring> ring_;
};

QPointer<FocusRing>& focusRing() {
  static QPointer<FocusRing> ring;
  return ring;
}

}  // namespace

void useHighContrast(bool on) {
  state() = on;
  qApp->setStyleSheet(on ? QStringLiteral("QLineEdit:focus { border: 2px solid %1; }").arg(QColor(kFocusOutline).name())
                         : QString());
  delete focusRing();
  if (on) focusRing() = new FocusRing;
  repaintGradientBackgrounds();
}

bool highContrast() {
  return state();
}

}  // namespace quarvesto::ui
