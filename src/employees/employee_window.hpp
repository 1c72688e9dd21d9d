#pragma once

#include <QWidget>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>

#include "core/archive_file.hpp"
#include "core/io_error.hpp"
#include "core/program_folder.hpp"
#include "core/record_browsing.hpp"
#include "employees/employee_form.hpp"
#include "employees/sheet_photo.hpp"
#include "reports/field_texts.hpp"
#include "ui/navigator.hpp"
#include "ui/services/ui_services.hpp"

class QLabel;
class QLineEdit;

namespace quarvesto {

// The working window of the employee register: one sheet of
// Archivio_Dipendenti.pro at a time, with its photo. The window knows the
// 1-based number of the record on screen, 0 for a sheet not stored yet, which
// decides whether Save overwrites or appends; lblPosizione between the arrows
// shows it.
class TfrmDipendenti : public QWidget {
  Q_OBJECT
 public:
  TfrmDipendenti(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator);

  std::size_t position() const { return position_; }

  // A new sheet: every field and attachment empty, the placeholder portrait,
  // no position, the focus in txtDipendente. The archive is not touched.
  void clear();
  // Loads record n of the archive into the fields and the attachments, shows n
  // as the position and puts photo n (or the placeholder) in the photo box;
  // unsaved edits are dropped. Raises IoError when the archive cannot be read,
  // leaving the window as it was.
  void showRecord(std::size_t n);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void cmdNuovoClick();
  void cmdDuplicaClick();
  void cmdSalvaClick();
  void cmdTrovaClick();
  void cmdFileClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdSlideshowClick();
  void cmdGuidaClick();
  void btnCaricaFotoClick();
  void btnWebcamClick();
  void btnSalvaFotoClick();
  void btnCancFotoClick();
  void btnZoomFotoClick();
  void btnEmailClick();
  void btnCodFiscClick();
  void btnPartitaIvaClick();
  void btnIbanClick();

 private:
  QLineEdit* field(const char* name);
  QLabel* label(const char* name);
  // The text fields as the printed sheet takes them.
  reports::FieldTexts fieldTexts();
  EmployeeArchive archive() const;
  void setPosition(std::size_t n);
  void browse(record_browsing::Button button);
  void showAccessFailure(const std::exception& failure);
  // Runs `write`, which writes the photo to `file`, and tells a failure.
  void writePhoto(const std::filesystem::path& file, const std::function<void()>& write);

  ProgramFolder folder_;
  ui::UiServices services_;
  ui::Navigator& navigator_;
  employee_form::Controls controls_;
  SheetPhoto photo_;
  std::size_t position_ = 0;
};

}  // namespace quarvesto
