#include "employees/employee_window.hpp"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "checks/check_windows.hpp"
#include "employees/attachments_dialog.hpp"
#include "employees/employee_fields.hpp"
#include "employees/employee_messages.hpp"
#include "employees/employee_print_dialogs.hpp"
#include "employees/employee_record.hpp"
#include "employees/employee_search_window.hpp"
#include "employees/photo_export.hpp"
#include "employees/photo_store.hpp"
#include "employees/slideshow_window.hpp"
#include "employees/webcam_window.hpp"
#include "employees/zoom_window.hpp"
#include "ui/access_failure.hpp"
#include "ui/button_shortcuts.hpp"
#include "ui/caller_words.hpp"
#include "ui/fields/controls.hpp"
#include "ui/fields/digits_only.hpp"
#include "ui/fields/enter_order.hpp"
#include "ui/fields/field_colours.hpp"
#include "ui/fields/status_hints.hpp"
#include "ui/fields/typing_folds.hpp"
#include "ui/help/help.hpp"
#include "ui/open_url.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/tool_tiles.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

const QString kLoadCaption = QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap.");
// Qt reads the patterns from the last parentheses, blank-separated.
const QString kLoadFilter = QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");

constexpr ButtonShortcut kShortcuts[] = {
    {"cmdNuovo", Qt::CTRL | Qt::Key_N},
    {"cmdDuplica", Qt::CTRL | Qt::Key_D},
    {"cmdSalva", Qt::CTRL | Qt::Key_S},
    {"cmdTrova", Qt::CTRL | Qt::Key_F},
    {"cmdStampa", Qt::CTRL | Qt::Key_P},
    {"cmdAnteprima", Qt::CTRL | Qt::SHIFT | Qt::Key_P},
    {"cmdIndietro", QKeyCombination(Qt::Key_PageUp)},
    {"cmdAvanti", QKeyCombination(Qt::Key_PageDown)},
    {"cmdPrimo", Qt::CTRL | Qt::Key_Home},
    {"cmdUltimo", Qt::CTRL | Qt::Key_End},
    {"cmdGuida", QKeyCombination(Qt::Key_F1)},
};

QString message(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

TfrmDipendenti::TfrmDipendenti(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator)
    : folder_(folder),
      services_(services),
      navigator_(navigator),
      controls_(employee_form::build(this)),
      photo_(controls_.imgFoto, controls_.imgBianco, folder) {
  setObjectName("TfrmDipendenti");
  setWindowTitle(QStringLiteral(" Quarvesto - Archivio Dipendenti"));
  ui::openMaximised(this);

  const std::span<const employee_fields::Row> fields = employee_fields::kFields;
  new ui::FieldColours(this, ui::colourTable(fields));
  // Before the field filters, which run first: the digits-only fields swallow the window's keys too.
  new ButtonShortcuts(this, kShortcuts);
  new ui::EnterOrder(this, ui::enterSteps(fields));
  new ui::DigitsOnly(this, ui::namesWith(fields, ui::kDigitsOnly));
  new ui::StatusHints(this, controls_.panInfo, employee_form::kHints, ui::kStatusBand);
  for (const char* name : ui::namesWith(fields, ui::kUpperCase)) ui::foldWhileTyping(field(name), true);
  for (const char* name : ui::namesWith(fields, ui::kTrimmed)) ui::foldWhileTyping(field(name), false);

  using Click = void (TfrmDipendenti::*)();
  const std::pair<const char*, Click> kClicks[] = {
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
      {"btnCaricaFoto", &TfrmDipendenti::btnCaricaFotoClick},
      {"btnWebcam", &TfrmDipendenti::btnWebcamClick},
      {"btnSalvaFoto", &TfrmDipendenti::btnSalvaFotoClick},
      {"btnCancFoto", &TfrmDipendenti::btnCancFotoClick},
      {"btnZoomFoto", &TfrmDipendenti::btnZoomFotoClick},
      {"btnEmail", &TfrmDipendenti::btnEmailClick},
      {"btnCodFisc", &TfrmDipendenti::btnCodFiscClick},
      {"btnPartitaIva", &TfrmDipendenti::btnPartitaIvaClick},
      {"btnIban", &TfrmDipendenti::btnIbanClick},
  };
  for (const auto& [name, click] : kClicks)
    connect(ui::control<ui::Picture>(this, name), &ui::Picture::clicked, this, click);
  connect(ui::control<ui::Picture>(this, "cmdEsci"), &ui::Picture::clicked, this, &QWidget::close);
}

QLineEdit* TfrmDipendenti::field(const char* name) {
  return ui::control<QLineEdit>(this, name);
}

QLabel* TfrmDipendenti::label(const char* name) {
  return ui::control<QLabel>(this, name);
}

reports::FieldTexts TfrmDipendenti::fieldTexts() {
  reports::FieldTexts texts;
  for (const employee_fields::Row& row : employee_fields::kFields)
    texts.insert(QString::fromLatin1(row.name), field(row.name)->text());
  return texts;
}

EmployeeArchive TfrmDipendenti::archive() const {
  return EmployeeArchive(folder_.employeeArchive());
}

void TfrmDipendenti::setPosition(std::size_t n) {
  position_ = n;
  controls_.lblPosizione->setText(n == 0 ? QString() : QString::number(n));
}

void TfrmDipendenti::showAccessFailure(const std::exception& failure) {
  ui::showAccessFailure(services_.messages, this, ui::MessageKind::Error, message(employee_messages::kAccess), failure);
}

// The picture stays in the photo box: it may be the only copy there is.
void TfrmDipendenti::writePhoto(const std::filesystem::path& file, const std::function<void()>& write) {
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
  for (const auto& [name, member] : employee_fields::kAttachmentLabels) label(name)->clear();
  photo_.showPlaceholder();
  setPosition(0);
  field("txtDipendente")->setFocus();
}

void TfrmDipendenti::showRecord(std::size_t n) {
  const TSchedaDipendente sheet = archive().read(n);
  employee_record::toFields(this, sheet);
  setPosition(n);
  photo_.showStored(n);
}

// Every showing starts on a new sheet.
void TfrmDipendenti::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) clear();
}

// cmdEsci or the close box: back to the launcher, the sheet on screen dropped.
void TfrmDipendenti::closeEvent(QCloseEvent* event) {
  event->ignore();
  navigator_.show(ui::MainWindow::Launcher);
}

void TfrmDipendenti::cmdNuovoClick() {
  clear();
}

void TfrmDipendenti::cmdDuplicaClick() {
  if (position_ == 0) {
    services_.messages.warning(this, message(employee_messages::kDuplicateNew));
    return;
  }
  for (const auto& [name, member] : employee_fields::kAttachmentLabels) label(name)->clear();
  setPosition(0);
  photo_.showPlaceholder();
  field("txtDipendente")->setFocus();
  services_.messages.information(this, message(employee_messages::kDuplicated));
}

void TfrmDipendenti::cmdSalvaClick() {
  for (const employee_fields::Row& row : employee_fields::kFields) {
    QLineEdit* mandatory = field(row.name);
    if (!row.mandatory || !ui::trimmed(mandatory->text()).isEmpty()) continue;
    services_.messages.warning(this, message(row.mandatory));
    mandatory->setFocus();
    return;
  }
  const TSchedaDipendente sheet = employee_record::fromFields(this);
  const std::size_t stored = position_;
  std::size_t written = 0;
  try {
    const EmployeeArchive employees = archive();
    if (stored != 0) {
      employees.write(stored, sheet);
      written = stored;
    } else {
      written = employees.append(sheet);
    }
  } catch (const IoError& failure) {
    showAccessFailure(failure);
    return;
  }
  setPosition(written);
  writePhoto(folder_.photoFile(written), [&] { photo_.store(written); });
  services_.messages.information(this,
                                 message(stored != 0 ? employee_messages::kUpdated : employee_messages::kInserted));
}

void TfrmDipendenti::cmdTrovaClick() {
  TfrmTrovaDipendenti dialog(this, services_, folder_.employeeArchive());
  dialog.writeTag(ui::caller_words::kEmployeeWindow);
  dialog.exec();
  const std::optional<std::size_t> chosen = dialog.chosenRecord();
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
  static_assert(std::size(kLabels) == 2 * std::tuple_size_v<AttachmentSlots>);
  TfrmAllegaCartella dialog(this, folder_, services_);
  dialog.writeTag(ui::caller_words::kEmployeeWindow);
  AttachmentSlots attachments;
  for (std::size_t k = 0; k < attachments.size(); ++k) {
    attachments[k] = {ui::trimmed(label(kLabels[k].first)->text()),
                      ui::trimmed(label(kLabels[k + attachments.size()].first)->text())};
  }
  dialog.setSlots(attachments);
  dialog.exec();
  const std::optional<AttachmentSlots> taken = dialog.result();
  if (!taken) return;
  for (std::size_t k = 0; k < taken->size(); ++k) {
    label(kLabels[k].first)->setText((*taken)[k].file);
    label(kLabels[k + taken->size()].first)->setText((*taken)[k].description);
  }
}

void TfrmDipendenti::cmdAnteprimaClick() {
  TfrmAnteprimaDipendenti dialog(this, services_, fieldTexts(), photo_.picture());
  dialog.exec();
}

void TfrmDipendenti::cmdStampaClick() {
  TfrmStampaDipendenti dialog(this, services_, fieldTexts(), photo_.picture());
  dialog.exec();
}

void TfrmDipendenti::browse(record_browsing::Button button) {
  using Kind = record_browsing::Step::Kind;
  // Previous on the first sheet does nothing, whatever the archive holds now.
  if (button == record_browsing::Button::Previous && position_ == 1) return;
  try {
    const record_browsing::Step step = record_browsing::step(button, archive().count(), position_);
    if (step.kind == Kind::Show) showRecord(step.record);
    if (step.kind != Kind::EmptyArchive) return;
  } catch (const IoError& failure) {
    showAccessFailure(failure);
    return;
  }
  if (button == record_browsing::Button::Next) setPosition(0);
  services_.messages.information(this, message(employee_messages::kEmptyArchive));
}

void TfrmDipendenti::cmdPrimoClick() {
  browse(record_browsing::Button::First);
}

void TfrmDipendenti::cmdIndietroClick() {
  browse(record_browsing::Button::Previous);
}

void TfrmDipendenti::cmdAvantiClick() {
  browse(record_browsing::Button::Next);
}

void TfrmDipendenti::cmdUltimoClick() {
  browse(record_browsing::Button::Last);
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
  const QImage picture = photo_store::readPicture(ui::toPath(chosen));
  if (picture.isNull()) {
    photo_.showUnreadable();
  } else {
    photo_.showPicture(picture);
  }
}

void TfrmDipendenti::btnSalvaFotoClick() {
  const std::optional<std::filesystem::path> file = choosePhotoFile(this, services_);
  if (!file) return;
  writePhoto(*file, [&] { photo_store::writeJpeg(*file, photo_.picture()); });
}

void TfrmDipendenti::btnWebcamClick() {
  TfrmWebCam webcam(this, services_);
  webcam.writeTag(ui::caller_words::kEmployeePhoto);
  webcam.exec();
  if (const std::optional<QImage> still = webcam.importedPhoto()) photo_.showPicture(*still);
}

void TfrmDipendenti::btnCancFotoClick() {
  photo_.showPlaceholder();
}

void TfrmDipendenti::btnZoomFotoClick() {
  TfrmZoom zoom(this, photo_.picture());
  zoom.exec();
}

// A tax code of digits only is a firm's: it is checked as a VAT number.
void TfrmDipendenti::btnCodFiscClick() {
  showTaxCodeFieldCheck(this, services_, field("txtCodFisc")->text());
}

void TfrmDipendenti::btnPartitaIvaClick() {
  showVatCheck(this, services_, field("txtPartitaIva")->text());
}

void TfrmDipendenti::btnIbanClick() {
  showIbanCheck(this, services_, field("txtIban")->text());
}

void TfrmDipendenti::btnEmailClick() {
  TMisc::Open(services_.shell, mailLink(ui::trimmed(field("txtEmail")->text())));
}

}  // namespace quarvesto
