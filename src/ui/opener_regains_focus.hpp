#pragma once

#include <QObject>

namespace quarvesto::ui {

// When a dialog closes, the window that opened it is active again, with the
// focus where it was, in every window of the program. The window manager
// does not always do it: when a preview and the dialog that opened it close
// one after the other, the desktop could be left with no active window and
// the keyboard with nowhere to go. A dialog opened in its place (a message
// after the close) keeps the focus. Created once, it serves the whole
// application until its owner is destroyed.
class OpenerRegainsFocus : public QObject {
  Q_OBJECT
 public:
  explicit OpenerRegainsFocus(QObject* owner);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quarvesto::ui
