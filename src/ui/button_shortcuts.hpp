#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <span>

#include "ui/commands/command.hpp"

namespace quarvesto {

namespace ui {
class Picture;
}

// `keys` press `button` from anywhere in `window` while it is enabled; its
// tooltip (its name when it has none) names them.
void pressOnKeys(ui::Picture* button, QWidget* window, const QKeySequence& keys);

// The keys of each command that has a shortcut press its picture when the
// picture is enabled and do nothing while it is disabled; the picture's
// tooltip gets the keys. The keys
// reach the window from the text fields that would keep them for themselves
// (Ctrl+Home in a field), but not from fields whose key filter swallows every
// shortcut (the amounts, the digits-only fields): build this before those
// filters, so that they see the keys first.
class ButtonShortcuts : public QObject {
  Q_OBJECT
 public:
  ButtonShortcuts(QWidget* window, std::span<const ui::Command> commands);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QKeyCombination> keys_;
};

}  // namespace quarvesto
