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
// reach the window from every text field, also from those whose own key rules
// would swallow them (the amounts, the digits-only fields, Ctrl+Home in a
// field): build this after the fields' filters.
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
