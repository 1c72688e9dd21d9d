#pragma once

#include <QApplication>
#include <QColor>
#include <QKeyCombination>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>
#include <utility>

#include "ui/commands/command.hpp"

class QLabel;

// Driving real windows with the keyboard and the mouse.
namespace quarvesto::testing {

// Before the application is made: Qt's offscreen platform, which the window
// tests use unless told otherwise, gets a screen of an office's laptop
// (1366 x 768), so the windows are as large as they are on one, rather than
// its own 800 x 800. The screen's description is written into `folder`.
void useOfficeScreen(const QString& folder);

// WCAG's contrast ratio of two colours, 1 to 21.
double contrast(QColor one, QColor other);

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

// A window's way of driving its modal windows (its fixture's driveModal).
using ModalDriver = std::function<QString(const std::function<void()>&, const std::function<void(QWidget*)>&)>;
// Presses each of `keys` with the focus in `from`; each must open the modal
// window named beside it, which is then closed.
void expectKeysOpen(QWidget* from, std::span<const std::pair<QKeyCombination, const char*>> keys,
                    const ModalDriver& driveModal);

// Moves the mouse, with no button pressed, to the middle of `control` (or to
// `point` of the window) through the window system, as a real mouse would; a
// control of a form that scrolls is brought into view first.
void moveMouseOver(QWidget* control);

// Every button of `commands` stands enabled in `window`, shows its hint in
// `band` while the mouse is over it and still over the text field `field`,
// none over `background`; a picture shows the hand, and the tooltip starts
// with the hint.
void expectButtonHints(QWidget* window, std::span<const ui::Command> commands, const QLabel* band, QWidget* field,
                       QWidget* background);
void moveMouseTo(QWidget* window, QPoint point);

// The colour the user sees inside a field, just within its border.
QColor fieldColour(QWidget* field);

}  // namespace quarvesto::testing
