#pragma once

#include <QWidget>

#include "core/program_folder.hpp"
#include "ui/navigator.hpp"
#include "ui/services/ui_services.hpp"

class QLineEdit;
class QPushButton;

namespace quarvesto {

// The login window, the first one the user sees: only the stored password
// opens the launcher.
class TfrmPassword : public QWidget {
  Q_OBJECT
 public:
  TfrmPassword(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void txtPasswordChange();
  void txtPasswordEnter();
  void cmdOKClick();
  void btnCambiaPasswordClick();

 private:
  ProgramFolder folder_;
  ui::UiServices services_;
  ui::Navigator& navigator_;
  QLineEdit* txtPassword_;
  QPushButton* cmdOK_;
};

}  // namespace quarvesto
