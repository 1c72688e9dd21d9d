#pragma once

#include <QImage>
#include <QSize>

#include "reports/field_texts.hpp"
#include "reports/report_template.hpp"

// The printed employee sheet "Scheda dipendente": one A4 portrait page.
namespace quarvesto::reports {

// The title bar with the name, the photo box `imgLogo` and a captioned box
// for each field of the employee window; the objects are named like the
// fields, one of them spelled `txtlingue`, as names are found regardless of case.
ReportTemplate employeeSheetTemplate();

// The most pixels of a photo the printed sheet keeps: a larger one need not
// be decoded whole.
QSize employeeSheetPhotoSize();

// Sets the page to portrait, puts `photo` into the photo box and fills the
// page with the employee window's fields by name (`txtDipendente`,
// `txtLingue`, ...), each text trimmed. Raises ReportError for a name the
// page does not print.
void fillEmployeeSheet(ReportTemplate& sheet, const FieldTexts& fields, const QImage& photo);

}  // namespace quarvesto::reports
