#include "ui/opener_regains_focus.hpp"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace quarvesto::ui {

namespace {

using Openers = QList<QPointer<QWidget>>;

// The windows above `dialog`, nearest first.
Openers openers(const QWidget* dialog) {
  Openers above;
  for (QWidget* parent = dialog->parentWidget(); parent; parent = parent->window()->parentWidget())
    above.append(parent->window());
  return above;
}

void activate(QWidget* window) {
  if (window == QApplication::activeWindow()) return;
  window->raise();
  window->activateWindow();
}

}  // namespace

OpenerRegainsFocus::OpenerRegainsFocus(QObject* owner) : QObject(owner) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool OpenerRegainsFocus::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Hide) return false;
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (!dialog || !dialog->isWindow()) return false;
  // Once the closing is done: a dialog closed with the one that opened it
  // leaves the focus to the window under both.
  QTimer::singleShot(0, this, [dialog = QPointer<QDialog>(dialog), above = openers(dialog)] {
    if (dialog && dialog->isVisible()) return;
    if (QWidget* modal = QApplication::activeModalWidget()) return activate(modal);
    for (const QPointer<QWidget>& opener : above)
      if (opener && opener->isVisible()) return activate(opener);
  });
  return false;
}

}  // namespace quarvesto::ui
