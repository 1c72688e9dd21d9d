/*
 * Carries an employee sheet between its record and the window's controls. Both directions walk the
 * same two tables, so a new row there is read and written without a change here. The record holds
 * UTF-8, the controls QString.
 */
#include "employees/employee_record.hpp"

#include <QLabel>
#include <QLineEdit>

#include "employees/employee_fields.hpp"
#include "ui/fields/controls.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto::employee_record {

// A member that neither table names keeps the value the record's construction gives it.
TSchedaDipendente fromFields(const QWidget* window) {
  TSchedaDipendente sheet;
  for (const auto& row : employee_fields::kFields)
    sheet.*(row.member) = ui::toUtf8(ui::control<QLineEdit>(window, row.name)->text());
  for (const auto& [name, member] : employee_fields::kAttachmentLabels)
    sheet.*member = ui::toUtf8(ui::control<QLabel>(window, name)->text());
  return sheet;
}

void toFields(QWidget* window, const TSchedaDipendente& sheet) {
  for (const auto& row : employee_fields::kFields) {
    auto* shown = ui::control<QLineEdit>(window, row.name);
    shown->setText(ui::fromUtf8(sheet.*(row.member)));
    // A long text is read from its beginning.
    shown->setCursorPosition(0);
  }
  for (const auto& [name, member] : employee_fields::kAttachmentLabels)
    ui::control<QLabel>(window, name)->setText(ui::fromUtf8(sheet.*member));
}

}  // namespace quarvesto::employee_record
