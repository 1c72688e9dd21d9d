/*
 * Runs the working window for one employee sheet at a time: its text fields, its attachments and
 * its photo. Button clicks come in through the table of handlers(); saving and browsing are
 * inherited from the record window, which calls back recordWritten() and recordShown() so that the
 * photo follows the sheet. Position 0 means a new sheet, so clear() and the duplicate command
 * reset the position, the kept record and the photo together. A picture loaded, taken or deleted
 * changes only the photo box until the sheet is saved.
 */
#include "employees/employee_window.hpp"

#include <QCloseEvent>
#include <QDir>
#include <QLineEdit>
#include <filesystem>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "checks/check_windows.hpp"
#include "core/io_error.hpp"
#include "core/page_fields.hpp"
#include "employees/attachments_dialog.hpp"
#include "employees/employee_fields.hpp"
#include "employees/employee_messages.hpp"
#include "employees/employee_print_dialogs.hpp"
#include "employees/employee_search_window.hpp"
#include "employees/photo_export.hpp"
#include "employees/photo_store.hpp"
#include "employees/slideshow_window.hpp"
#include "employees/webcam_window.hpp"
#include "employees/zoom_window.hpp"
#include "reports/employee_sheet.hpp"
#include "ui/access_failure.hpp"
#include "ui/caller_words.hpp"
#include "ui/commands/connect_commands.hpp"
#include "ui/commands/employee_commands.hpp"
#include "ui/fields/controls.hpp"
#include "ui/fields/digits_only.hpp"
#include "ui/fields/enter_order.hpp"
#include "ui/fields/field_colours.hpp"
#include "ui/fields/status_hints.hpp"
#include "ui/fields/typing_folds.hpp"
#include "ui/help/help.hpp"
#include "ui/open_url.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/tool_tiles.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

const QString kLoadCaption = QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap.");
// Qt reads the patterns from the last parentheses, blank-separated.
const QString kLoadFilter = QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");

// Save and the arrows: an archive that cannot be reached is an error.
constexpr ui::RecordRules kRules{
    .saveFailure = ui::MessageKind::Error,
    .browseFailure = {ui::MessageKind::Error, ui::MessageKind::Error, ui::MessageKind::Error, ui::MessageKind::Error},
    .previousStopsOnFirst = true,
    .access = employee_messages::kAccess,
    .inserted = employee_messages::kInserted,
    .updated = employee_messages::kUpdated,
    .emptyArchive = employee_messages::kEmptyArchive,
};

}  // namespace

// Members are initialised in the order the class declares them, so controls_ must stay declared
// before photo_: the form has to be built before photo_ can be given its imgFoto and imgBianco
// controls.
TfrmDipendenti::TfrmDipendenti(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator)
    : RecordWindow(services, {employee_fields::kFields, employee_fields::kAttachmentLabels}, kRules),
      folder_(folder),
      navigator_(navigator),
      controls_(employee_form::build(this)),
      photo_(controls_.imgFoto, controls_.imgBianco, folder) {
  setObjectName("TfrmDipendenti");
  setWindowTitle(QStringLiteral(" Quarvesto - Archivio Dipendenti"));
  ui::openMaximised(this);

  const std::span<const employee_fields::Row> fields = employee_fields::kFields;
  new ui::FieldColours(this, ui::colourTable(fields));
  // Before the field filters, which run first: the digits-only fields swallow the window's keys too.
  ui::connectCommands(this, ui::employee_commands::kCommands, handlers());
  // Qt calls the event filter installed last on an object first, so moving connectCommands() below
  // these helpers would let the command keys be taken before the fields see them.
  new ui::EnterOrder(this, ui::enterSteps(fields));
  new ui::DigitsOnly(this, ui::namesWith(fields, ui::kDigitsOnly));
  new ui::StatusHints(this, controls_.panInfo, ui::hintsOf(ui::employee_commands::kCommands), ui::kStatusBand);
  // The flag selects the fold: true for the fields marked kUpperCase, false for those marked
  // kTrimmed.
  for (const char* name : ui::namesWith(fields, ui::kUpperCase)) ui::foldWhileTyping(field(name), true);
  for (const char* name : ui::namesWith(fields, ui::kTrimmed)) ui::foldWhileTyping(field(name), false);
}

std::span<const ui::Handler<TfrmDipendenti>> TfrmDipendenti::handlers() {
  // Static, because the returned span only points at the table and must stay valid after the call.
  // The save and browse entries name methods inherited from RecordWindow; the others are defined
  // below.
  static constexpr ui::Handler<TfrmDipendenti> kHandlers[] = {
      {"cmdNuovo", &TfrmDipendenti::cmdNuovoClick},
      {"cmdDuplica", &TfrmDipendenti::cmdDuplicaClick},
      {"cmdSalva", &TfrmDipendenti::cmdSalvaClick},
      {"cmdTrova", &TfrmDipendenti::cmdTrovaClick},
      {"cmdFile", &TfrmDipendenti::cmdFileClick},
      {"cmdAnteprima", &TfrmDipendenti::cmdAnteprimaClick},
      {"cmdStampa", &TfrmDipendenti::cmdStampaClick},
      {"cmdPrimo", &TfrmDipendenti::cmdPrimoClick},
      {"cmdIndietro", &TfrmDipendenti::cmdIndietroClick},
      {"cmdAvanti", &TfrmDipendenti::cmdAvantiClick},
      {"cmdUltimo", &TfrmDipendenti::cmdUltimoClick},
      {"cmdSlideshow", &TfrmDipendenti::cmdSlideshowClick},
      {"cmdGuida", &TfrmDipendenti::cmdGuidaClick},
      {"cmdEsci", &TfrmDipendenti::cmdEsciClick},
      {"btnCaricaFoto", &TfrmDipendenti::btnCaricaFotoClick},
      {"btnWebcam", &TfrmDipendenti::btnWebcamClick},
      {"btnSalvaFoto", &TfrmDipendenti::btnSalvaFotoClick},
      {"btnCancFoto", &TfrmDipendenti::btnCancFotoClick},
      {"btnZoomFoto", &TfrmDipendenti::btnZoomFotoClick},
      {"btnCodFisc", &TfrmDipendenti::btnCodFiscClick},
      {"btnPartitaIva", &TfrmDipendenti::btnPartitaIvaClick},
      {"btnIban", &TfrmDipendenti::btnIbanClick},
      {"btnEmail", &TfrmDipendenti::btnEmailClick},
  };
  static_assert(
      ui::handlesEveryCommand<TfrmDipendenti>(ui::employee_commands::kCommands, kHandlers),
      "each row of ui::employee_commands::kCommands needs its handler here, and each handler here its row there");
  return kHandlers;
}

QLineEdit* TfrmDipendenti::field(const char* name) {
  return ui::control<QLineEdit>(this, name);
}

reports::FieldTexts TfrmDipendenti::fieldTexts() {
  return reports::fieldTexts(pageFields(shownRecord()));
}

// The picture stays in the photo box: it may be the only copy there is.
void TfrmDipendenti::writePhoto(const std::filesystem::path& file, const std::function<void()>& write) {
  // The two failures need different words: a JpegError concerns the picture itself, so its message
  // names no file, while an IoError message does. Both end here as warnings, so the caller carries
  // on normally; exceptions of other types pass through.
  try {
    write();
  } catch (const photo_store::JpegError& failure) {
    ui::logFailure(this, failure);
    services_.messages.warning(this, message(employee_messages::kPhotoNotEncoded));
  } catch (const IoError& failure) {
    ui::logFailure(this, failure);
    services_.messages.warning(
        this, message(employee_messages::kPhotoNotWritten).arg(QDir::toNativeSeparators(ui::fromPath(file))));
  }
}

void TfrmDipendenti::clear() {
  for (const employee_fields::Row& row : employee_fields::kFields) field(row.name)->clear();
  // The kept record holds what no text field shows, such as the attachment names and descriptions.
  // Left in place, it would carry the previous employee's attachments into the new sheet.
  keep({});
  photo_.showPlaceholder();
  setPosition(0);
  controls_.txtDipendente->setFocus();
}

// Reads the photo of record n at the size of the box. When it cannot be shown the placeholder
// appears, but photo_ still remembers n, so saving this sheet does not overwrite a file that is
// there.
void TfrmDipendenti::recordShown(std::size_t n) {
  photo_.showStored(n);
}

// Every showing starts on a new sheet.
void TfrmDipendenti::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous event comes from the window system, for example when a minimised window is
  // restored. Clearing then would throw away what the user is typing, so only showings asked for
  // by the program start a new sheet.
  if (!event->spontaneous()) clear();
}

// cmdEsci or the close box: back to the launcher, the sheet on screen dropped.
void TfrmDipendenti::closeEvent(QCloseEvent* event) {
  // Ignoring the event stops Qt from closing the window on its own; the change of window is left
  // to the navigator.
  event->ignore();
  navigator_.show(ui::MainWindow::Launcher);
}

void TfrmDipendenti::cmdNuovoClick() {
  clear();
}

void TfrmDipendenti::cmdDuplicaClick() {
  if (position() == 0) {
    services_.messages.warning(this, message(employee_messages::kDuplicateNew));
    return;
  }
  // The text fields are deliberately not cleared: they are the duplicate. Attachments and photo
  // are not copied. Duplicating sheet 7 leaves its texts on screen at position 0, and since the
  // placeholder also cuts the tie to photo 7, the next save writes the placeholder as the photo of
  // the new record.
  keep({});
  setPosition(0);
  photo_.showPlaceholder();
  controls_.txtDipendente->setFocus();
  services_.messages.information(this, message(employee_messages::kDuplicated));
}

// The photo goes with the sheet.
void TfrmDipendenti::recordWritten(std::size_t n) {
  // SheetPhoto::store() returns at once when the box still stands for photo n and its file exists,
  // so saving only changed text leaves the JPEG untouched. The path is passed here just for the
  // warning. After a failed write the photo is not marked as stored, so the next save tries again.
  writePhoto(folder_.photoFile(n), [&] { photo_.store(n); });
}

void TfrmDipendenti::cmdTrovaClick() {
  const std::optional<std::size_t> chosen =
      TfrmTrovaDipendenti::choose(this, services_, folder_.employeeArchive(), ui::caller_words::kEmployeeWindow);
  if (!chosen) return;
  // When the chosen sheet cannot be read the window stays as it was.
  try {
    showRecord(*chosen);
  } catch (const IoError& failure) {
    ui::logFailure(this, failure);
  }
}

void TfrmDipendenti::cmdFileClick() {
  // The record's order: the three file names, then the three descriptions.
  constexpr auto& kLabels = employee_fields::kAttachmentLabels;
  static_assert(std::size(kLabels) == 2 * std::tuple_size_v<AttachmentSlots>,
                "each attachment slot needs its file name and its description label in kAttachmentLabels");
  const auto text = [this](std::size_t k) { return ui::trimmed(ui::fromUtf8(kept().*(kLabels[k].second))); };
  AttachmentSlots attachments;
  // With three slots, labels 0 to 2 are file names and 3 to 5 descriptions: slot 1 takes labels 1
  // and 4. Reordering kAttachmentLabels would mix up names and descriptions without any compile
  // error.
  for (std::size_t k = 0; k < attachments.size(); ++k) attachments[k] = {text(k), text(k + attachments.size())};
  const std::optional<AttachmentSlots> taken =
      TfrmAllegaCartella::edit(this, folder_, services_, ui::caller_words::kEmployeeWindow, attachments);
  if (!taken) return;
  // The edit starts from a copy of the kept record, so whatever else it holds survives. The result
  // goes back with keep() and reaches the archive only when the sheet is saved.
  TSchedaDipendente sheet = kept();
  for (std::size_t k = 0; k < taken->size(); ++k) {
    sheet.*(kLabels[k].second) = ui::toUtf8((*taken)[k].file);
    sheet.*(kLabels[k + taken->size()].second) = ui::toUtf8((*taken)[k].description);
  }
  keep(sheet);
}

void TfrmDipendenti::cmdAnteprimaClick() {
  // The size limit applies to a stored photo, which is decoded from its file bytes to fit the
  // printed sheet. A picture just loaded or taken has no such bytes and is passed at its full
  // size.
  TfrmAnteprimaDipendenti dialog(this, services_, fieldTexts(), photo_.picture(reports::employeeSheetPhotoSize()));
  dialog.exec();
}

void TfrmDipendenti::cmdStampaClick() {
  TfrmStampaDipendenti dialog(this, services_, fieldTexts(), photo_.picture(reports::employeeSheetPhotoSize()));
  dialog.exec();
}

void TfrmDipendenti::cmdSlideshowClick() {
  TfrmSlideshow_Dipendenti slideshow(this, folder_, services_);
  slideshow.exec();
}

void TfrmDipendenti::cmdGuidaClick() {
  showHelp(this, folder_, services_, HelpTopic::Employees);
}

void TfrmDipendenti::btnCaricaFotoClick() {
  const QString chosen = services_.files.openFile(this, kLoadCaption, QString(), kLoadFilter);
  if (chosen.isEmpty()) return;
  // Read without a size limit, because this image is what a later save encodes; reducing it to the
  // box here would lose pixels for good.
  const QImage picture = photo_store::readPicture(ui::toPath(chosen));
  if (picture.isNull()) {
    // Unlike showPicture(), this keeps the tie to the stored photo: if photo 4 was on screen,
    // saving sheet 4 leaves its file as it was although the box shows the placeholder.
    photo_.showUnreadable();
  } else {
    photo_.showPicture(picture);
  }
}

void TfrmDipendenti::btnSalvaFotoClick() {
  const std::optional<std::filesystem::path> file = choosePhotoFile(this, services_);
  if (!file) return;
  // Exports the full-size picture, encoded anew rather than copied from the stored file. Decoding
  // and encoding happen inside the lambda, so that writePhoto() catches their failures too.
  writePhoto(*file, [&] { photo_store::writeJpeg(*file, photo_.picture()); });
}

void TfrmDipendenti::btnWebcamClick() {
  if (const std::optional<QImage> still = TfrmWebCam::takePhoto(this, services_, ui::caller_words::kEmployeePhoto))
    photo_.showPicture(*still);
}

void TfrmDipendenti::btnCancFotoClick() {
  // No file is removed here. The placeholder counts as a picture put in by the user, so the next
  // save writes it over the stored photo.
  photo_.showPlaceholder();
}

void TfrmDipendenti::btnZoomFotoClick() {
  TfrmZoom zoom(this, photo_.picture());
  zoom.exec();
}

// A tax code of digits only is a firm's: it is checked as a VAT number.
void TfrmDipendenti::btnCodFiscClick() {
  showTaxCodeFieldCheck(this, services_, controls_.txtCodFisc->text());
}

void TfrmDipendenti::btnPartitaIvaClick() {
  showVatCheck(this, services_, controls_.txtPartitaIva->text());
}

void TfrmDipendenti::btnIbanClick() {
  showIbanCheck(this, services_, controls_.txtIban->text());
}

void TfrmDipendenti::btnEmailClick() {
  // Blanks around the address are cut first, as they would otherwise end up in the link.
  TMisc::Open(services_.shell, mailLink(ui::trimmed(controls_.txtEmail->text())));
}

}  // namespace quarvesto
