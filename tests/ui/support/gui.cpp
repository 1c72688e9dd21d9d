#include "gui.hpp"

#include <gtest/gtest.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace quarvesto::testing {

void useOfficeScreen(const QString& folder) {
  if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
  const QString path = folder + QStringLiteral("/screen.json");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(R"({"screens": [{"name": "Ufficio", "x": 0, "y": 0, "width": 1366, "height": 768,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
    qFatal("The offscreen screen cannot be described in %s", qPrintable(path));
  qputenv("QT_QPA_PLATFORM", QFile::encodeName(QStringLiteral("offscreen:configfile=") + path));
}

double contrast(QColor one, QColor other) {
  const auto luminance = [](QColor colour) {
    const auto channel = [](int value) {
      const double v = value / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
  };
  const auto [dark, light] = std::minmax(luminance(one), luminance(other));
  return (light + 0.05) / (dark + 0.05);
}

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

void expectKeysOpen(QWidget* from, std::span<const std::pair<QKeyCombination, const char*>> keys,
                    const ModalDriver& driveModal) {
  for (const auto& [pressed, window] : keys) {
    from->setFocus();
    const QString opened = driveModal(
        [pressed] { QTest::keyClick(QApplication::focusWidget(), pressed.key(), pressed.keyboardModifiers()); },
        [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(opened, QString::fromLatin1(window)) << pressed.toCombined();
  }
}

QString onNextModal(const std::function<void()>& open, const std::function<void(QWidget*)>& drive) {
  // How long a modal window may stay open once `drive` is done with it.
  constexpr int kPatienceMs = 2000;
  QString name;
  QPointer<QWidget> driven;
  bool driving = false;
  QElapsedTimer sinceDriven;
  // A timer of this frame: it never fires once the frame is gone. It looks for
  // the modal window until `open` returns, since a window may come up late.
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (driving) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (!name.isEmpty()) {
      // `drive` left its window open: fail and close it instead of waiting for ever.
      if (modal == driven && sinceDriven.elapsed() > kPatienceMs) {
        ADD_FAILURE() << "the modal window " << modal->objectName().toStdString() << " was left open";
        modal->close();
      }
      return;
    }
    name = modal->objectName();
    driven = modal;
    driving = true;
    drive(modal);
    driving = false;
    sinceDriven.start();
  });
  timer.start();
  open();
  timer.stop();
  return name;
}

void moveMouseTo(QWidget* window, QPoint point) {
  QTest::mouseMove(window->windowHandle(), point);
}

void moveMouseOver(QWidget* control) {
  // A form larger than its window scrolls: the control is brought into view first, as a user would.
  for (QWidget* parent = control->parentWidget(); parent; parent = parent->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(parent)) area->ensureWidgetVisible(control, 0, 0);
  }
  moveMouseTo(control->window(), control->mapTo(control->window(), control->rect().center()));
}

// Top right, clear of the text and of the cursor of a left-aligned field.
QColor fieldColour(QWidget* field) {
  return field->grab().toImage().pixelColor(field->width() - 4, 2);
}

void expectButtonHints(QWidget* window, std::span<const ui::Command> commands, const QLabel* band, QWidget* field,
                       QWidget* background) {
  for (const ui::Command& b : commands) {
    QWidget* button = window->findChild<QWidget*>(QString::fromLatin1(b.name));
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_TRUE(button->isVisible()) << b.name;
    EXPECT_TRUE(button->isEnabled()) << b.name;
    moveMouseOver(button);
    EXPECT_EQ(band->text(), QString::fromUtf8(b.hint)) << b.name;
    // A text field leaves the hint, the background empties it.
    moveMouseOver(field);
    EXPECT_EQ(band->text(), QString::fromUtf8(b.hint)) << b.name;
    moveMouseOver(background);
    EXPECT_EQ(band->text(), "") << b.name;
    if (b.picture) {
      EXPECT_EQ(button->cursor().shape(), Qt::PointingHandCursor) << b.name;
    }
    EXPECT_TRUE(button->toolTip().startsWith(QString::fromUtf8(b.hint))) << b.name;
  }
}

}  // namespace quarvesto::testing
