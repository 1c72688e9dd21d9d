/*
 * Colours line edits by focus. The constructor looks up each field of the table, paints it and
 * watches its events; eventFilter then repaints it and emits fieldLeft when the user leaves it.
 */
#include "app/base/fields/field_colours.hpp"

#include <QColor>
#include <QFocusEvent>
#include <QLineEdit>

#include "app/base/fields/controls.hpp"

namespace quarvesto::ui {

namespace {

void paint(QLineEdit* field, QRgb colour) {
  field->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; border: 1px solid %2; }")
                           .arg(QColor(colour).name(), QColor(colours::kSkyBlue).name()));
}

}  // namespace

FieldColours::FieldColours(QWidget* window, std::span<const FieldColour> table) : QObject(window) {
  for (const FieldColour& row : table) {
    auto* field = control<QLineEdit>(window, row.field);
    fields_.insert(field, row);
    paint(field, row.normal);
    field->installEventFilter(this);
  }
}

bool FieldColours::eventFilter(QObject* watched, QEvent* event) {
  auto* field = static_cast<QLineEdit*>(watched);
  const FieldColour& row = fields_.value(watched);
  if (event->type() == QEvent::FocusIn) {
    if (row.highlighted) paint(field, colours::kFocusYellow);
    // Returning false here and below lets the field still handle its own focus event.
    return false;
  }
  // Focus lost for a reason keepsFocus accepts does not count as leaving: the colour stays and
  // fieldLeft is not emitted.
  if (event->type() != QEvent::FocusOut || keepsFocus(static_cast<QFocusEvent*>(event)->reason())) return false;
  paint(field, row.normal);
  emit fieldLeft(field);
  return false;
}

}  // namespace quarvesto::ui
