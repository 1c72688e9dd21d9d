#pragma once

#include <QObject>

namespace quarvesto::ui {

// Enter on a focused button presses it, in every window of the program: Return
// or the keypad's Enter with no other modifier, on an enabled, visible button
// that has the focus; a held Enter presses it once. Qt does this by itself only
// for push buttons in dialogs; the key is taken here before Qt sees it, so a
// dialog's default button too is pressed once. Enter in a text field is left
// alone. Created once, it serves the whole application until its owner is
// destroyed.
class EnterPressesFocusedButton : public QObject {
  Q_OBJECT
 public:
  explicit EnterPressesFocusedButton(QObject* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quarvesto::ui
