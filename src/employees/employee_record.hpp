#pragma once

#include "core/record.hpp"

class QWidget;

// The employee window shows each field of a sheet in the text field of its row
// in the window's field table, and the attachments in six hidden labels.
namespace quarvesto::employee_record {

// The sheet as the window holds it, texts as they stand.
TSchedaDipendente fromFields(const QWidget* window);
// Puts every field of `sheet` into the window, the attachments included.
void toFields(QWidget* window, const TSchedaDipendente& sheet);

}  // namespace quarvesto::employee_record
