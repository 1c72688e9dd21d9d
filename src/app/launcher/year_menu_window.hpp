#pragma once

#include <QWidget>

#include "core/program_folder.hpp"
#include "ui/caller_tag.hpp"
#include "ui/navigator.hpp"
#include "ui/services/ui_services.hpp"

class QLineEdit;

namespace quarvesto {

class TfrmNoteSpese;

// Chooses the yearly note archive: "Apri" hands its path to the note window.
// Its tag lblMemory says where the menu goes when it closes: "avvio" back to
// the launcher, "notespese" on to the note window.
class TfrmMenuNoteSpese : public QWidget {
  Q_OBJECT
 public:
  TfrmMenuNoteSpese(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator,
                    TfrmNoteSpese& notes);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void btnApriPreventiviClick();
  void imgGuidaClick();

 private:
  ProgramFolder folder_;
  ui::UiServices services_;
  ui::Navigator& navigator_;
  TfrmNoteSpese& notes_;
  ui::CallerTag tag_;
  QLineEdit* txtAnnoPreventivi_;
};

}  // namespace quarvesto
