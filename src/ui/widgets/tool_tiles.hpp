#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <initializer_list>
#include <span>

class QFrame;
class QLabel;
class QWidget;

namespace quarvesto::ui {

class Picture;

// The ink of the captions and of the record's position in the record windows.
inline const QString kInk = QStringLiteral("#1B3350");
// The status band under the record windows.
inline constexpr QRgb kStatusBlue = 0xFF3030DD;

// A button of a toolbar tile: a clickable picture of the resources; a width of
// 0 makes it square.
struct ToolButton {
  const char* name;
  const char* picture;
  int width = 0;
};

// The arrows of the record windows, with the record's position between the
// two pairs, and their help and exit buttons.
inline constexpr ToolButton kBackArrows[] = {{"cmdPrimo", "primo.svg"}, {"cmdIndietro", "indietro.svg"}};
inline constexpr ToolButton kForwardArrows[] = {{"cmdAvanti", "avanti.svg"}, {"cmdUltimo", "ultimo.svg"}};
inline constexpr ToolButton kExitButtons[] = {{"cmdGuida", "guida.svg"}, {"cmdEsci", "esci.svg"}};

template <class Widget>
Widget* named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A font of `family`, falling back on a sans-serif one where it is missing.
QFont sansFont(const char* family, int pointSize, bool bold);

// `button` `height` pixels tall.
Picture* clickablePicture(const ToolButton& button, int height);

// A white tile of the toolbar holding the buttons of `parts` side by side,
// `between` (the record's position) standing between two parts.
QFrame* toolTile(const char* name, std::initializer_list<std::span<const ToolButton>> parts, int buttonHeight,
                 int spacing, QWidget* between = nullptr);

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
