#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>

#include "core/program_folder.hpp"
#include "core/record.hpp"
#include "employees/employee_form.hpp"
#include "employees/sheet_photo.hpp"
#include "reports/field_texts.hpp"
#include "ui/commands/connect_commands.hpp"
#include "ui/navigator.hpp"
#include "ui/record/record_window.hpp"
#include "ui/services/ui_services.hpp"

class QLineEdit;

namespace quarvesto {

// The working window of the employee register: one sheet of
// Archivio_Dipendenti.pro at a time, with its photo, which is shown and
// stored with the sheet.
class TfrmDipendenti : public ui::RecordWindow<TSchedaDipendente> {
  Q_OBJECT
 public:
  TfrmDipendenti(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator);

  // A new sheet: every field and attachment empty, the placeholder portrait,
  // no position, the focus in txtDipendente. The archive is not touched.
  void clear();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  std::filesystem::path archivePath() const override { return folder_.employeeArchive(); }
  void recordWritten(std::size_t n) override;
  void recordShown(std::size_t n) override;

 private:
  void cmdNuovoClick();
  void cmdDuplicaClick();
  void cmdTrovaClick();
  void cmdFileClick();
  void cmdAnteprimaClick();
  void cmdStampaClick();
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
  // What each button of the command table runs.
  static std::span<const ui::Handler<TfrmDipendenti>> handlers();
  QLineEdit* field(const char* name);
  // The text fields as the printed sheet takes them.
  reports::FieldTexts fieldTexts();
  // Runs `write`, which writes the photo to `file`, and tells a failure.
  void writePhoto(const std::filesystem::path& file, const std::function<void()>& write);

  ProgramFolder folder_;
  ui::Navigator& navigator_;
  employee_form::Controls controls_;
  SheetPhoto photo_;
};

}  // namespace quarvesto
