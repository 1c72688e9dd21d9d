#pragma once

#include <QWidget>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <optional>

#include "core/archive_file.hpp"
#include "core/program_folder.hpp"
#include "core/record_browsing.hpp"
#include "notes/note_form.hpp"
#include "ui/navigator.hpp"
#include "ui/services/ui_services.hpp"

class QLineEdit;

namespace quarvesto {

// The working window of the expense notes: one note of the open yearly archive
// at a time. The year menu gives it the archive's path and sets the caption
// before showing it. The window knows the 1-based number of the record on
// screen, 0 for a note not stored yet, which decides whether Save overwrites or
// appends; the hidden label lblFile and lblPosizione between the arrows show
// the two.
class TfrmNoteSpese : public QWidget {
  Q_OBJECT
 public:
  TfrmNoteSpese(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator);

  void setArchiveFile(const std::filesystem::path& path);
  const std::filesystem::path& archiveFile() const { return archivePath_; }
  std::size_t position() const { return position_; }
  // The record the window refers to from now on (0: none); lblPosizione shows it.
  void setPosition(std::size_t n);

  // A new note: every field empty but the office, today's date as issue date,
  // no position. The archive is not touched.
  void clear();
  // Loads record n of the open archive into the fields, the office included,
  // and shows n as the position; unsaved edits are dropped. Raises IoError when
  // the archive cannot be read, leaving the window as it was.
  void showRecord(std::size_t n);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void cmdNuovoClick();
  void cmdSalvaClick();
  void cmdTrovaClick();
  void cmdFogliApertiClick();
  void cmdEsportaClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdNumerazioneClick();
  void cmdGuidaClick();
  void btnDipendenteClick();
  void btnIbanClick();
  void btnCodFiscClick();
  void btnCalcolaImportiClick();
  void fieldExit(QLineEdit* left);
  void dateKeyDown(QLineEdit* dateField);

 private:
  QLineEdit* field(const char* name);
  NoteArchive archive() const;
  void normaliseAmounts();
  void browse(record_browsing::Button button);
  void showChosen(std::optional<std::size_t> record);
  void importEmployee(std::optional<std::size_t> record);
  void showAccessFailure(ui::MessageKind kind, const std::exception& failure);

  ProgramFolder folder_;
  ui::UiServices services_;
  ui::Navigator& navigator_;
  note_form::Controls controls_;
  std::filesystem::path archivePath_;
  std::size_t position_ = 0;
};

}  // namespace quarvesto
