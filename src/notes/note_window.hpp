#pragma once

#include <QString>
#include <cstddef>
#include <filesystem>
#include <optional>

#include "core/program_folder.hpp"
#include "core/record.hpp"
#include "notes/note_form.hpp"
#include "ui/commands/connect_commands.hpp"
#include "ui/navigator.hpp"
#include "ui/record/record_window.hpp"
#include "ui/services/ui_services.hpp"

class QLineEdit;

namespace quarvesto {

// The working window of the expense notes: one note of the open yearly archive
// at a time. The year menu gives it the archive's path and sets the caption
// before showing it; the hidden label lblFile shows the path.
class TfrmNoteSpese : public ui::RecordWindow<TSchedaNota> {
  Q_OBJECT
 public:
  TfrmNoteSpese(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator);

  void setArchiveFile(const std::filesystem::path& path);
  const std::filesystem::path& archiveFile() const { return archivePath_; }
  using RecordWindowBase::setPosition;

  // A new note: every field empty but the office, today's date as issue date,
  // no position. The archive is not touched.
  void clear();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  std::filesystem::path archivePath() const override { return archivePath_; }
  void beforeSave() override;

 private:
  void cmdNuovoClick();
  void cmdTrovaClick();
  void cmdFogliApertiClick();
  void cmdEsportaClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdNumerazioneClick();
  void cmdGuidaClick();
  void btnDipendenteClick();
  void btnIbanClick();
  void btnCodFiscClick();
  void btnCalcolaImportiClick();
  void fieldExit(QLineEdit* left);
  void dateKeyDown(QLineEdit* dateField);

 private:
  // What each button of the command table runs.
  static std::span<const ui::Handler<TfrmNoteSpese>> handlers();
  QLineEdit* field(const char* name);
  QString expenseRowName(std::size_t row);
  void showChosen(std::optional<std::size_t> record);
  void importEmployee(std::optional<std::size_t> record);

  ProgramFolder folder_;
  ui::Navigator& navigator_;
  note_form::Controls controls_;
  std::filesystem::path archivePath_;
};

}  // namespace quarvesto
