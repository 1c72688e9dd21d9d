/*
 * Turns key presses in read-only fields into actions: Backspace and Delete empty the field, and in
 * a field that asks for a date a key outside the passing list emits dateWanted.
 */
#include "notes/read_only_keys.hpp"

#include <QKeyEvent>
#include <QLineEdit>

#include "ui/fields/controls.hpp"

namespace quarvesto {

namespace {

constexpr int kEmptyingKeys[] = {Qt::Key_Backspace, Qt::Key_Delete};
// Modifiers arrive as key presses of their own: without Shift here, Shift+Tab would ask for a date
// before it could leave the field.
constexpr int kPassingKeys[] = {Qt::Key_Return, Qt::Key_Enter,    Qt::Key_Tab,     Qt::Key_Backtab,
                                Qt::Key_Shift,  Qt::Key_Control,  Qt::Key_Alt,     Qt::Key_AltGr,
                                Qt::Key_Meta,   Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock};

bool listed(int key, std::span<const int> keys) {
  for (int each : keys) {
    if (key == each) return true;
  }
  return false;
}

}  // namespace

ReadOnlyKeys::ReadOnlyKeys(QWidget* window, std::span<const ReadOnlyField> fields) : QObject(window) {
  for (const ReadOnlyField& row : fields) {
    auto* field = ui::control<QLineEdit>(window, row.name);
    asksForDate_.insert(field, row.asksForDate);
    field->installEventFilter(this);
  }
}

bool ReadOnlyKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* field = static_cast<QLineEdit*>(watched);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (listed(key, kEmptyingKeys)) {
    // Being read-only stops the user's typing, not a call of clear().
    field->clear();
    return true;
  }
  // Returning false hands the key on to the field, which treats it as usual.
  if (listed(key, kPassingKeys) || !asksForDate_.value(watched)) return false;
  emit dateWanted(field);
  return true;
}

}  // namespace quarvesto
