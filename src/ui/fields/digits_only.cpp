#include "ui/fields/digits_only.hpp"

#include <QKeyEvent>

#include "ui/fields/controls.hpp"

namespace quarvesto::ui {

namespace {

const QString kLeaving = QStringLiteral("Solo cifre; Invio passa al campo successivo.");

// Esc goes on to the window, which closes when it is a dialog.
constexpr int kEditingKeys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left,  Qt::Key_Right,
                                Qt::Key_Return,    Qt::Key_Enter,  Qt::Key_Escape};

bool passes(const QKeyEvent& key) {
  // The keypad flag only says where the key is; any other modifier makes a shortcut.
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  for (int editing : kEditingKeys) {
    if (key.key() == editing) return true;
  }
  const QString text = key.text();
  return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
}

}  // namespace

DigitsOnly::DigitsOnly(QWidget* window, std::span<const char* const> fields,
                       std::span<const QKeyCombination> windowKeys)
    : QObject(window), windowKeys_(windowKeys.begin(), windowKeys.end()) {
  for (const char* name : fields) {
    QWidget* field = control(window, name);
    field->installEventFilter(this);
    // Tab stays in the field: whoever cannot see it is told how to leave.
    const QString told = field->accessibleDescription();
    field->setAccessibleDescription(told.isEmpty() ? kLeaving : told + u' ' + kLeaving);
  }
}

bool DigitsOnly::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (passes(*key)) return false;
  // Unclaimed, a key of the window's reaches its shortcut.
  if (event->type() == QEvent::ShortcutOverride && windowKeys_.contains(key->keyCombination())) return false;
  // Taking the shortcut away from the window, then dropping the key press that follows.
  event->accept();
  return true;
}

}  // namespace quarvesto::ui
