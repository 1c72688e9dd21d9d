#pragma once

#include "reports/prepared_report.hpp"
#include "ui/services/ui_services.hpp"
#include "ui/widgets/confirm_dialog.hpp"

// The two dialogs of the note window that put the note on screen on paper.
namespace quarvesto {

// The note's A4 page with the texts the note window's fields hold now, saved
// or not; the archive is not read.
reports::PreparedReport notePage(const QWidget* noteWindow);

// Prints the note page through the system's print dialog.
class TfrmStampaNota : public ui::ConfirmDialog {
  Q_OBJECT
 public:
  TfrmStampaNota(QWidget* noteWindow, const ui::UiServices& services);
};

// Shows the note page in the print preview.
class TfrmAnteprimaNota : public ui::ConfirmDialog {
  Q_OBJECT
 public:
  TfrmAnteprimaNota(QWidget* noteWindow, const ui::UiServices& services);
};

}  // namespace quarvesto
