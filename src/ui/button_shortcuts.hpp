#pragma once

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <span>

namespace quarvesto {

// One keyboard shortcut of a window: the keys press the toolbar picture `button`.
struct ButtonShortcut {
  const char* button;
  QKeyCombination keys;
};

// Each shortcut presses its picture when the picture is enabled and does
// nothing while it is disabled; the picture's tooltip gets the keys. The keys
// reach the window from the text fields that would keep them for themselves
// (Ctrl+Home in a field), but not from fields whose key filter swallows every
// shortcut (the amounts, the digits-only fields): build this before those
// filters, so that they see the keys first.
class ButtonShortcuts : public QObject {
  Q_OBJECT
 public:
  ButtonShortcuts(QWidget* window, std::span<const ButtonShortcut> shortcuts);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QKeyCombination> keys_;
};

}  // namespace quarvesto
