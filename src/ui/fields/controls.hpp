#pragma once

#include <QWidget>

// The field pieces find their controls by object name in the window they serve.
namespace quarvesto::ui {

// The control named `name` in `window`; a name missing from the window is a
// mistake in the window's table and stops the program at once.
template <class Control = QWidget>
Control* control(const QWidget* window, const char* name) {
  auto* found = window->findChild<Control*>(QString::fromLatin1(name));
  if (!found) qFatal("%s: no control %s", qPrintable(window->objectName()), name);
  return found;
}

// A field whose window is only deactivated (a message box or a dialog over it)
// keeps its focus: losing the focus for that reason is no leaving.
inline bool keepsFocus(Qt::FocusReason reason) {
  return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace quarvesto::ui
