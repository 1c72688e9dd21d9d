#pragma once

#include <QDialog>
#include <cstddef>
#include <filesystem>
#include <optional>

#include "ui/services/ui_services.hpp"

namespace quarvesto {

namespace ui {
class LineListPage;
}

// The notes of the open yearly archive whose trip is not closed yet (no return
// date), listed afresh each time the window is shown; a double-click on a line
// chooses its note. The window only reads the archive.
class TfrmRiepAperti : public QDialog {
  Q_OBJECT
 public:
  TfrmRiepAperti(QWidget* owner, const ui::UiServices& services, std::filesystem::path archive);

  // Runs the window: the record of the chosen line.
  static std::optional<std::size_t> choose(QWidget* owner, const ui::UiServices& services,
                                           std::filesystem::path archive);

  // After exec(): the record of the chosen line.
  std::optional<std::size_t> chosenRecord() const { return chosen_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void fill();

  ui::UiServices services_;
  std::filesystem::path archive_;
  ui::LineListPage* panContainer_;
  std::optional<std::size_t> chosen_;
};

}  // namespace quarvesto
