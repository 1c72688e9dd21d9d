#pragma once

#include <QWidget>

#include "core/program_folder.hpp"
#include "ui/navigator.hpp"
#include "ui/services/ui_services.hpp"

namespace quarvesto {

// The launcher: the employee archive or the expense notes, information,
// help, credits and the maker's site. Closing it ends the program.
class TfrmAvvio : public QWidget {
  Q_OBJECT
 public:
  TfrmAvvio(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void imgInfoClick();
  void imgGuidaClick();
  void imgApp01Click();
  void imgApp02Click();
  void imgSitoClick();
  void imgCreditiClick();

 private:
  ProgramFolder folder_;
  ui::UiServices services_;
  ui::Navigator& navigator_;
};

}  // namespace quarvesto
