#pragma once

#include <QWidget>

#include "app/base/navigator.hpp"
#include "app/base/services/ui_services.hpp"
#include "core/program_folder.hpp"

namespace quarvesto {

// The working window of the employee register.
class TfrmDipendenti : public QWidget {
  Q_OBJECT
 public:
  TfrmDipendenti(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  ProgramFolder folder_;
  ui::UiServices services_;
  ui::Navigator& navigator_;
};

}  // namespace quarvesto
