#pragma once

#include <QDialog>
#include <cstddef>
#include <filesystem>
#include <optional>

#include "app/base/caller_tag.hpp"
#include "app/base/services/ui_services.hpp"

class QLabel;
class QStackedLayout;
class QWidget;

namespace quarvesto {

namespace ui {
class LineListPage;
}

// Finds notes of the open yearly archive by up to ten criteria. The criteria
// page (panAvvio) comes first; "Cerca" lists the notes found on the results
// page (panContainer), where a double-click on a line chooses its note. The
// window only reads the archive.
class TfrmTrovaNote : public QDialog {
  Q_OBJECT
 public:
  TfrmTrovaNote(QWidget* owner, const ui::UiServices& services, std::filesystem::path archive);

  void writeTag(const QString& word);
  // After exec(): the record of the chosen line, when the caller's tag asks
  // for it ("notespese").
  std::optional<std::size_t> chosenRecord() const { return chosen_; }

 private:
  QWidget* buildCriteriaPage();
  void btnCercaClick();
  void lineChosen(std::optional<std::size_t> position);

  ui::UiServices services_;
  std::filesystem::path archive_;
  ui::CallerTag tag_;
  QStackedLayout* pages_;
  QWidget* panAvvio_;
  ui::LineListPage* panContainer_;
  QLabel* lblAttendere_;
  QLabel* lblConta_;
  std::optional<std::size_t> chosen_;
};

}  // namespace quarvesto
