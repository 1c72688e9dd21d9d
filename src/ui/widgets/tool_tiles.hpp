#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <span>

#include "ui/commands/command.hpp"

class QFrame;
class QHBoxLayout;
class QLabel;
class QWidget;

namespace quarvesto::ui {

class Picture;

// The ink of the captions and of the record's position in the record windows.
inline const QString kInk = QStringLiteral("#1B3350");
// The status band under the record windows.
inline constexpr QRgb kStatusBlue = 0xFF3030DD;

template <class Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A font of `family`, falling back on a sans-serif one where it is missing.
QFont sansFont(const char* family, int pointSize, bool bold);

// The picture of `command`, `height` pixels tall (as wide when its width is
// 0), clickable.
Picture* commandPicture(const Command& command, int height);

// How a record window's toolbar looks: its buttons `buttonHeight` pixels tall
// and `buttonSpacing` apart in their tile, the tiles `tileSpacing` apart.
struct ToolbarLook {
  int buttonHeight;
  int buttonSpacing;
  int tileSpacing;
};

// The toolbar of a record window: a white tile "shpGruppoN" for each tile N
// of the window's commands, left to right, holding its buttons in the order
// of the table. `position`, the record's position, stands between the back
// and the forward arrows; the last tile (help and exit) stands at the right end.
QHBoxLayout* recordToolbar(std::span<const Command> commands, const ToolbarLook& look, QLabel* position);

// "lblPosizione": where the record windows show the record's position.
QLabel* positionLabel(int minimumWidth);

// The status band, over which the status text stays as it is.
inline constexpr const char* kStatusBand[] = {"pnlStato"};

// The blue band under a record window, kStatusBand holding "panInfo", which
// starts with `ready` and is handed back in `info`.
QFrame* statusBand(const QString& ready, QLabel*& info);

// A label that is never shown, holding a value of the window's.
QLabel* hiddenLabel(QWidget* window, const char* name, const QString& text = {});

}  // namespace quarvesto::ui
