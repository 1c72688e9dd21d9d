#pragma once

#include <QColor>
#include <QFont>

class QScrollArea;
class QWidget;

// The look the windows share.

namespace quarvesto::ui {

inline constexpr QRgb kSteelBlue = 0xFF4682B4;

// A frame with the title only, no minimise, maximise or close box: for the
// login and password change windows (kTitleOnlyWindow) and for every dialog
// (kTitleOnlyDialog). Such a window also has a fixed size, so that no window
// manager offers to maximise it. Openbox keeps its minimise and close boxes
// whatever a program asks, and only drops maximise for a fixed size: there the
// close box closes the window as its own closing button does.
inline constexpr Qt::WindowFlags kTitleOnlyWindow = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
inline constexpr Qt::WindowFlags kTitleOnlyDialog = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// A vertical gradient from `top` to `bottom` filling the window's background;
// plain white in high contrast.
void paintGradientBackground(QWidget* window, QColor top = QColor(kSteelBlue), QColor bottom = Qt::white);
// Paints the backgrounds of the windows already made again, when high
// contrast is turned on or off.
void repaintGradientBackgrounds();

// The password and year fields: Verdana 14 bold (DejaVu Sans where Verdana is missing).
QFont fieldFont(int pointSize = 14);

// Places a top-level window in the middle of its screen's free area.
void centreOnScreen(QWidget* window);

// Opens maximised; where no window manager maximises, the window still covers
// the screen's free area.
void openMaximised(QWidget* window);

// `form` in an area that scrolls only when the window is smaller than the form
// can be (a small screen, large text): every control stays reachable. While
// the form fits, the area shows nothing of its own, the window's background
// through it.
QScrollArea* scrollWhenTooSmall(QWidget* form);

// The same for a whole window: its contents, laid out as they are, move into
// a form (pnlModulo), returned, that scrolls when the window is smaller than
// they can be.
QWidget* scrollContentsWhenTooSmall(QWidget* window);

// `usual` for a laid-out widget where the text is of the usual size; where it
// is larger (a desktop's font DPI), as much larger and whatever more the
// layout needs, so no text is cut.
QSize sizeForText(const QWidget* widget, QSize usual);

// Fixes a laid-out window's size at `size`, or larger where larger text needs
// more room (sizeForText). Where the screen's free area is smaller, the window takes what
// there is and its contents scroll.
void fixSizeWithinScreen(QWidget* window, QSize size);

}  // namespace quarvesto::ui
