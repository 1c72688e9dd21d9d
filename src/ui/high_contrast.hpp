#pragma once

#include <QRgb>

// The windows in high contrast, for colleagues with poor sight: the field,
// button or list with the focus gets a dark outline besides its colour, and the frame round a
// search criterion with the focus is dark, and every text stands on a white
// background. Off, nothing changes.
namespace quarvesto::ui {

void useHighContrast(bool on);
bool highContrast();

// The outline of whatever has the focus in high contrast: near black, at
// least 3:1 against every background of the windows.
inline constexpr QRgb kFocusOutline = 0xFF1A1A1A;

}  // namespace quarvesto::ui
