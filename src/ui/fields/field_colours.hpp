#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRgb>
#include <span>

class QLineEdit;
class QWidget;

namespace quarvesto::ui {

namespace colours {
inline constexpr QRgb kFocusYellow = 0xFFFFFF00;
inline constexpr QRgb kPaleBlue = 0xFFF0F8FF;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kBeige = 0xFFF5F5DC;
inline constexpr QRgb kSkyBlue = 0xFF87CEEB;
}  // namespace colours

// One row of a window's colour table. A field that is not highlighted (the
// note total) keeps its normal colour also while it has the focus.
struct FieldColour {
  const char* field;
  QRgb normal;
  bool highlighted = true;
};

// The painted-background style: each field of the table is filled with its
// normal colour inside a one-pixel sky-blue border, and with focus yellow while
// it is the window's focus field. A message box or a dialog over the window
// leaves that field yellow; the colour follows every change of the window's
// focus field, also one made while the window was not active, as soon as the
// application's focus moves.
//
// Leaving a field first repaints it, then emits fieldLeft(): a window whose
// fields have a leave rule of their own (the amounts normalise their text)
// connects that rule to fieldLeft(), so it always runs after the repainting.
class FieldColours : public QObject {
  Q_OBJECT
 public:
  FieldColours(QWidget* window, std::span<const FieldColour> table);

 signals:
  void fieldLeft(QLineEdit* field);

 private:
  void followFocus();

  QWidget* window_;
  QHash<QObject*, FieldColour> fields_;
  QPointer<QLineEdit> focused_;
};

}  // namespace quarvesto::ui
