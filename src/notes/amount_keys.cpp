#include "notes/amount_keys.hpp"

#include <QKeyEvent>
#include <QLineEdit>

#include "ui/fields/controls.hpp"

namespace quarvesto {

namespace {

// Keys left to the field or to the window as they are.
constexpr int kPassingKeys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                                Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Tab,  Qt::Key_Backtab};

bool passes(int key) {
  for (int passing : kPassingKeys) {
    if (key == passing) return true;
  }
  return false;
}

bool isAmountCharacter(const QKeyEvent& key) {
  // Shift and the keypad only say how the character was typed; Ctrl or Alt make a shortcut.
  if ((key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::NoModifier) return false;
  const QString text = key.text();
  return text.size() == 1 && (text[0] == u',' || (text[0] >= u'0' && text[0] <= u'9'));
}

bool hasRoom(const QLineEdit& field, int typedLimit) {
  return field.text().size() - field.selectedText().size() < typedLimit;
}

}  // namespace

AmountKeys::AmountKeys(QWidget* window, std::span<const char* const> fields, int typedLimit)
    : QObject(window), typedLimit_(typedLimit) {
  for (const char* name : fields) ui::control<QLineEdit>(window, name)->installEventFilter(this);
}

bool AmountKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (passes(key.key())) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    // Taking a shortcut away from the window; the key press that follows is dropped below.
    if (isAmountCharacter(key)) return false;
    event->accept();
    return true;
  }
  return !(isAmountCharacter(key) && hasRoom(*static_cast<QLineEdit*>(watched), typedLimit_));
}

}  // namespace quarvesto
