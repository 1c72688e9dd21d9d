#pragma once

#include <QImage>

#include "reports/field_texts.hpp"
#include "reports/prepared_report.hpp"
#include "ui/services/ui_services.hpp"
#include "ui/widgets/confirm_dialog.hpp"

// The two dialogs of the employee window that put the sheet on screen on paper.
namespace quarvesto {

// The sheet's A4 page with the employee window's texts and `photo`; a null
// photo (one that could not be taken) is printed as the stand-by picture.
reports::PreparedReport employeeSheetPage(const reports::FieldTexts& texts, const QImage& photo);

// Prints the sheet through the system's print dialog.
class TfrmStampaDipendenti : public ui::ConfirmDialog {
  Q_OBJECT
 public:
  TfrmStampaDipendenti(QWidget* owner, const ui::UiServices& services, reports::FieldTexts texts, QImage photo);
};

// Shows the sheet in the print preview.
class TfrmAnteprimaDipendenti : public ui::ConfirmDialog {
  Q_OBJECT
 public:
  TfrmAnteprimaDipendenti(QWidget* owner, const ui::UiServices& services, reports::FieldTexts texts, QImage photo);
};

}  // namespace quarvesto
