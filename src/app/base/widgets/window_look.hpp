#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The look the windows share.
namespace quarvesto::ui {

inline constexpr QRgb kSteelBlue = 0xFF4682B4;

// A vertical gradient from `top` to `bottom` filling the window's background.
void paintGradientBackground(QWidget* window, QColor top = QColor(kSteelBlue), QColor bottom = Qt::white);

// The password and year fields: Verdana 14 bold (DejaVu Sans where Verdana is missing).
QFont fieldFont(int pointSize = 14);

// Places a top-level window in the middle of its screen's free area.
void centreOnScreen(QWidget* window);

// Opens maximised; where no window manager maximises, the window still covers
// the screen's free area.
void openMaximised(QWidget* window);

}  // namespace quarvesto::ui
