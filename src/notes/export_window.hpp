#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

#include "core/program_folder.hpp"
#include "core/spreadsheet_export.hpp"
#include "ui/services/ui_services.hpp"

class QLabel;
class QTableView;

namespace quarvesto {

class ExportGridModel;

// Shows every note of a yearly archive in a grid, one row per record, and
// writes the grid as it stands into a spreadsheet file of the program folder
// (Note_Spese.xls, or the workbook Note_Spese.xlsx), offering to open it
// afterwards. The cells that are not read-only take typing, which reaches the
// file but never the archive: the window only reads the archive, when it is
// shown.
class TfrmExpNote : public QDialog {
  Q_OBJECT
 public:
  TfrmExpNote(QWidget* parent, const ProgramFolder& folder, const ui::UiServices& services,
              std::filesystem::path archive);

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void cmdEsportaClick();
  void cmdEsportaXlsxClick();
  void cmdGuidaClick();

 private:
  using Writer = void (*)(const std::filesystem::path& path, const std::vector<ExportRow>& rows);

  void fillGrid();
  void finishTyping();
  void exportGrid(const std::filesystem::path& file, Writer write);

  ProgramFolder folder_;
  ui::UiServices services_;
  std::filesystem::path archive_;
  ExportGridModel* rows_;
  QTableView* grdRecords_;
  QLabel* panInfo_;
};

}  // namespace quarvesto
