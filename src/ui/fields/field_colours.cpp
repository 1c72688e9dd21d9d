#include "ui/fields/field_colours.hpp"

#include <QApplication>
#include <QColor>
#include <QLineEdit>

#include "ui/fields/controls.hpp"
#include "ui/high_contrast.hpp"

namespace quarvesto::ui {

namespace {

void paint(QLineEdit* field, QRgb colour, bool outlined = false) {
  field->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; border: %2px solid %3; }")
                           .arg(QColor(colour).name())
                           .arg(outlined ? 2 : 1)
                           .arg(QColor(outlined ? kFocusOutline : colours::kSkyBlue).name()));
}

}  // namespace

FieldColours::FieldColours(QWidget* window, std::span<const FieldColour> table) : QObject(window), window_(window) {
  for (const FieldColour& row : table) {
    auto* field = control<QLineEdit>(window, row.field);
    fields_.insert(field, row);
    paint(field, row.normal);
  }
  connect(qApp, &QApplication::focusChanged, this, &FieldColours::followFocus);
}

// The window's focus field is the one that has the focus whenever the window
// is active: it stays the same while a box is over the window.
void FieldColours::followFocus() {
  QWidget* focus = window_->focusWidget();
  auto* now = fields_.contains(focus) ? static_cast<QLineEdit*>(focus) : nullptr;
  if (now == focused_) return;
  QLineEdit* left = focused_;
  focused_ = now;
  if (left) {
    paint(left, fields_.value(left).normal);
    emit fieldLeft(left);
  }
  // The focus is always seen: a field that is not coloured on entry (the read-only
  // total) is outlined instead, and in high contrast every field is outlined too.
  if (!now) return;
  const FieldColour row = fields_.value(now);
  paint(now, row.highlighted ? colours::kFocusYellow : row.normal, !row.highlighted || highContrast());
}

}  // namespace quarvesto::ui
