#pragma once

#include <QWidget>

#include "core/program_folder.hpp"
#include "ui/navigator.hpp"
#include "ui/services/ui_services.hpp"

class QLineEdit;
class QPushButton;

namespace quarvesto {

// Replaces the stored password after checking the old one; however it closes,
// the login window comes back with an empty field.
class TfrmCambiaPassword : public QWidget {
  Q_OBJECT
 public:
  TfrmCambiaPassword(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void txtPasswordChange();
  void cmdOKClick();

 private:
  // Checks the three entries and stores the new password; false when a check
  // failed and its message has been shown. A store that cannot be read or
  // written raises IoError or crypt::DecodeError.
  bool changeStoredPassword();

  ProgramFolder folder_;
  ui::UiServices services_;
  ui::Navigator& navigator_;
  QLineEdit* txtPasswordOld_;
  QLineEdit* txtPasswordNew_;
  QLineEdit* txtConferma_;
  QPushButton* cmdOK_;
};

}  // namespace quarvesto
