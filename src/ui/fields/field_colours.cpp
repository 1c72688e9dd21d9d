#include "ui/fields/field_colours.hpp"

#include <QApplication>
#include <QColor>
#include <QLineEdit>

#include "ui/fields/controls.hpp"

namespace quarvesto::ui {

namespace {

void paint(QLineEdit* field, QRgb colour) {
  field->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; border: 1px solid %2; }")
                           .arg(QColor(colour).name(), QColor(colours::kSkyBlue).name()));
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
  if (now && fields_.value(now).highlighted) paint(now, colours::kFocusYellow);
}

}  // namespace quarvesto::ui
