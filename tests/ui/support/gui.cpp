#include "gui.hpp"

#include <QTest>
#include <QTimer>

namespace quarvesto::testing {

bool showActive(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

void type(QWidget* field, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(field, QString(c));
    } else {
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }
}

QString onNextModal(const std::function<void()>& open, const std::function<void(QWidget*)>& drive) {
  QString name;
  // A timer of this frame: it never fires once the frame is gone.
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    name = modal->objectName();
    drive(modal);
  });
  timer.start(0);
  open();
  timer.stop();
  return name;
}

void moveMouseTo(QWidget* window, QPoint point) {
  QTest::mouseMove(window->windowHandle(), point);
}

void moveMouseOver(QWidget* control) {
  moveMouseTo(control->window(), control->mapTo(control->window(), control->rect().center()));
}

// Top right, clear of the text and of the cursor of a left-aligned field.
QColor fieldColour(QWidget* field) {
  return field->grab().toImage().pixelColor(field->width() - 4, 2);
}

}  // namespace quarvesto::testing
