#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>
#include <functional>

// Driving real windows with the keyboard and the mouse.
namespace quarvesto::testing {

// Shows a window and waits until it is the active one; false if it never is.
bool showActive(QWidget* window);

// Types text key by key; characters beyond ASCII (à, €) too.
void type(QWidget* field, const QString& text);

// The named control of a window, null when it is missing.
template <class Control = QWidget>
Control* find(const QWidget* window, const char* name) {
  return window->findChild<Control*>(QString::fromLatin1(name));
}

// Runs `drive` on the next modal window as soon as it is open (it must close
// it), while `open` opens it; returns the modal window's object name, empty
// when `open` opened none. A modal window that `drive` leaves open is a
// failure, and is closed so that the test goes on.
QString onNextModal(const std::function<void()>& open, const std::function<void(QWidget*)>& drive);

// Moves the mouse, with no button pressed, to the middle of `control` (or to
// `point` of the window) through the window system, as a real mouse would.
void moveMouseOver(QWidget* control);
void moveMouseTo(QWidget* window, QPoint point);

// The colour the user sees inside a field, just within its border.
QColor fieldColour(QWidget* field);

}  // namespace quarvesto::testing
