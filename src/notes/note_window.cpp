#include "notes/note_window.hpp"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "checks/check_windows.hpp"
#include "core/amount.hpp"
#include "core/io_error.hpp"
#include "core/numbering.hpp"
#include "core/settings.hpp"
#include "core/text.hpp"
#include "employees/employee_search_window.hpp"
#include "notes/amount_keys.hpp"
#include "notes/date_dialog.hpp"
#include "notes/export_window.hpp"
#include "notes/note_fields.hpp"
#include "notes/note_messages.hpp"
#include "notes/note_print_dialogs.hpp"
#include "notes/note_record.hpp"
#include "notes/note_search_window.hpp"
#include "notes/numbering_dialog.hpp"
#include "notes/open_notes_window.hpp"
#include "notes/read_only_keys.hpp"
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
#include "ui/italian_locale.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/tool_tiles.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

const QString kNumberingCaption = QStringLiteral(" Impostazione inizio numerazione Note Spese");

// What the note takes of a chosen employee.
constexpr std::pair<const char*, std::string TSchedaDipendente::*> kImportedFromEmployee[] = {
    {"txtDipendente", &TSchedaDipendente::Dipendente},
    {"txtTelCel", &TSchedaDipendente::Cel},
    {"txtIban", &TSchedaDipendente::Iban},
    {"txtCodFisc", &TSchedaDipendente::CodFisc},
};

constexpr ButtonShortcut kShortcuts[] = {
    {"cmdNuovo", Qt::CTRL | Qt::Key_N},
    {"cmdSalva", Qt::CTRL | Qt::Key_S},
    {"cmdTrova", Qt::CTRL | Qt::Key_F},
    {"cmdStampa", Qt::CTRL | Qt::Key_P},
    {"cmdAnteprima", Qt::CTRL | Qt::SHIFT | Qt::Key_P},
    {"cmdIndietro", QKeyCombination(Qt::Key_PageUp)},
    {"cmdAvanti", QKeyCombination(Qt::Key_PageDown)},
    {"cmdPrimo", Qt::CTRL | Qt::Key_Home},
    {"cmdUltimo", Qt::CTRL | Qt::Key_End},
    {"cmdFogliAperti", Qt::CTRL | Qt::Key_R},
    {"cmdEsporta", Qt::CTRL | Qt::Key_E},
    {"cmdGuida", QKeyCombination(Qt::Key_F1)},
};

std::vector<ReadOnlyField> readOnlyFields() {
  std::vector<ReadOnlyField> fields;
  for (const note_fields::Row& row : note_fields::kFields)
    if (row.is(ui::kReadOnly)) fields.push_back({row.name, row.is(ui::kDate)});
  return fields;
}

}  // namespace

TfrmNoteSpese::TfrmNoteSpese(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator)
    : folder_(folder), services_(services), navigator_(navigator) {
  setObjectName("TfrmNoteSpese");
  ui::paintGradientBackground(this);
  controls_ = note_form::build(this);
  ui::openMaximised(this);

  const std::span<const note_fields::Row> fields = note_fields::kFields;
  auto* fieldColours = new ui::FieldColours(this, ui::colourTable(fields));
  connect(fieldColours, &ui::FieldColours::fieldLeft, this, &TfrmNoteSpese::fieldExit);
  // Before the field filters, which run first: the digits-only and amount
  // fields swallow the window's keys too.
  new ButtonShortcuts(this, kShortcuts);
  new ui::EnterOrder(this, ui::enterSteps(fields));
  new ui::DigitsOnly(this, ui::namesWith(fields, ui::kDigitsOnly));
  new AmountKeys(this, note_fields::kAmounts, note_fields::kAmountTypedLimit);
  auto* readOnlyKeys = new ReadOnlyKeys(this, readOnlyFields());
  connect(readOnlyKeys, &ReadOnlyKeys::dateWanted, this, &TfrmNoteSpese::dateKeyDown);
  new ui::StatusHints(this, controls_.panInfo, note_form::kHints, ui::kStatusBand);
  // Always upper case, never with blanks at the ends, while they are typed.
  for (const char* name : ui::namesWith(fields, ui::kUpperCase)) ui::foldWhileTyping(field(name), true);

  using Click = void (TfrmNoteSpese::*)();
  const std::pair<const char*, Click> kClicks[] = {
      {"cmdNuovo", &TfrmNoteSpese::cmdNuovoClick},       {"cmdSalva", &TfrmNoteSpese::cmdSalvaClick},
      {"cmdTrova", &TfrmNoteSpese::cmdTrovaClick},       {"cmdFogliAperti", &TfrmNoteSpese::cmdFogliApertiClick},
      {"cmdEsporta", &TfrmNoteSpese::cmdEsportaClick},   {"cmdAnteprima", &TfrmNoteSpese::cmdAnteprimaClick},
      {"cmdStampa", &TfrmNoteSpese::cmdStampaClick},     {"cmdPrimo", &TfrmNoteSpese::cmdPrimoClick},
      {"cmdIndietro", &TfrmNoteSpese::cmdIndietroClick}, {"cmdAvanti", &TfrmNoteSpese::cmdAvantiClick},
      {"cmdUltimo", &TfrmNoteSpese::cmdUltimoClick},     {"cmdNumerazione", &TfrmNoteSpese::cmdNumerazioneClick},
      {"cmdGuida", &TfrmNoteSpese::cmdGuidaClick},       {"btnDipendente", &TfrmNoteSpese::btnDipendenteClick},
      {"btnIban", &TfrmNoteSpese::btnIbanClick},         {"btnCodFisc", &TfrmNoteSpese::btnCodFiscClick},
  };
  for (const auto& [name, click] : kClicks)
    connect(ui::control<ui::Picture>(this, name), &ui::Picture::clicked, this, click);
  connect(ui::control<ui::Picture>(this, "cmdEsci"), &ui::Picture::clicked, this, &QWidget::close);
  connect(ui::control<QPushButton>(this, "btnCalcolaImporti"), &QPushButton::clicked, this,
          &TfrmNoteSpese::btnCalcolaImportiClick);
}

void TfrmNoteSpese::setArchiveFile(const std::filesystem::path& path) {
  archivePath_ = path;
  controls_.lblFile->setText(ui::fromPath(path));
}

void TfrmNoteSpese::setPosition(std::size_t n) {
  position_ = n;
  controls_.lblPosizione->setText(n == 0 ? QString() : QString::number(n));
}

QLineEdit* TfrmNoteSpese::field(const char* name) {
  return ui::control<QLineEdit>(this, name);
}

NoteArchive TfrmNoteSpese::archive() const {
  return NoteArchive(archivePath_);
}

void TfrmNoteSpese::showAccessFailure(ui::MessageKind kind, const std::exception& failure) {
  ui::showAccessFailure(services_.messages, this, kind, QString::fromUtf8(note_messages::kAccess), failure);
}

void TfrmNoteSpese::clear() {
  for (const note_fields::Row& row : note_fields::kFields) {
    if (row.member != &TSchedaNota::Ufficio) field(row.name)->clear();
  }
  field("txtData")->setText(services_.clock.today().toString(ui::kDateFormat));
  setPosition(0);
}

void TfrmNoteSpese::showRecord(std::size_t n) {
  const TSchedaNota note = archive().read(n);
  note_record::toFields(this, note);
  setPosition(n);
}

// Each time the year menu opens an archive: a new note with the office of last time.
void TfrmNoteSpese::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  std::string office;
  try {
    office = Settings(folder_).office();
  } catch (const IoError&) {
    // A settings file that cannot be read holds no office.
  }
  field("txtUfficio")->setText(ui::fromUtf8(office));
  clear();
  field("txtNumNota")->setFocus();
}

// cmdEsci or the close box: the office is kept for next time, then back to the launcher.
void TfrmNoteSpese::closeEvent(QCloseEvent* event) {
  event->ignore();
  try {
    Settings(folder_).setOffice(ui::toUtf8(ui::trimmed(field("txtUfficio")->text())));
  } catch (const IoError& failure) {
    showAccessFailure(ui::MessageKind::Warning, failure);
  }
  navigator_.show(ui::MainWindow::Launcher);
}

void TfrmNoteSpese::cmdNuovoClick() {
  std::string start;
  std::size_t count = 0;
  try {
    start = Settings(folder_).startNumber();
    count = archive().count();
  } catch (const IoError& failure) {
    showAccessFailure(ui::MessageKind::Error, failure);
    return;
  }
  controls_.lblInizio->setText(ui::trimmed(ui::fromUtf8(start)).isEmpty() ? QStringLiteral("1") : ui::fromUtf8(start));
  clear();
  // A starting number that is not a whole number leaves the new note without a number.
  const auto inizio = numbering::parseStart(ui::toUtf8(controls_.lblInizio->text()));
  if (!inizio) {
    services_.messages.error(this, QString::fromUtf8(note_messages::kAccess));
    return;
  }
  field("txtNumNota")->setText(ui::fromUtf8(numbering::proposedNumber(*inizio, count)));
  field("txtDataPar")->setFocus();
}

// An amount typed is stored as its field shows it once left, whether or not
// the focus really left it (a message box may have taken the focus meanwhile).
// An amount nobody typed in since the note was shown stays as it was stored,
// also when it is not in the window's form ("12.50" from another program).
void TfrmNoteSpese::normaliseAmounts() {
  for (const char* name : note_fields::kAmounts) {
    QLineEdit* amount = field(name);
    if (amount->isModified()) amount->setText(ui::fromUtf8(amount::normalise(ui::toUtf8(amount->text()))));
  }
}

void TfrmNoteSpese::cmdSalvaClick() {
  for (const note_fields::Row& row : note_fields::kFields) {
    QLineEdit* mandatory = field(row.name);
    if (!row.mandatory || !ui::trimmed(mandatory->text()).isEmpty()) continue;
    services_.messages.warning(this, QString::fromUtf8(row.mandatory));
    mandatory->setFocus();
    return;
  }
  // Leaving the field being edited applies its leave rule before the note is read.
  controls_.btnFocus->setFocus(Qt::OtherFocusReason);
  normaliseAmounts();
  const TSchedaNota note = note_record::fromFields(this);
  const std::size_t stored = position_;
  std::size_t written = 0;
  try {
    const NoteArchive notes = archive();
    if (stored != 0) {
      notes.write(stored, note);
      written = stored;
    } else {
      written = notes.append(note);
    }
  } catch (const IoError& failure) {
    showAccessFailure(ui::MessageKind::Warning, failure);
    return;
  }
  setPosition(written);
  services_.messages.information(this,
                                 QString::fromUtf8(stored != 0 ? note_messages::kUpdated : note_messages::kInserted));
}

void TfrmNoteSpese::browse(record_browsing::Button button) {
  using Kind = record_browsing::Step::Kind;
  try {
    const record_browsing::Step step = record_browsing::step(button, archive().count(), position_);
    if (step.kind == Kind::Show) showRecord(step.record);
    if (step.kind != Kind::EmptyArchive) return;
  } catch (const IoError& failure) {
    showAccessFailure(button == record_browsing::Button::First ? ui::MessageKind::Warning : ui::MessageKind::Error,
                      failure);
    return;
  }
  if (button == record_browsing::Button::Next) setPosition(0);
  services_.messages.information(this, QString::fromUtf8(note_messages::kEmptyArchive));
}

void TfrmNoteSpese::cmdTrovaClick() {
  TfrmTrovaNote dialog(this, services_, archivePath_);
  dialog.writeTag(ui::caller_words::kNoteWindow);
  dialog.exec();
  showChosen(dialog.chosenRecord());
}

void TfrmNoteSpese::cmdFogliApertiClick() {
  TfrmRiepAperti dialog(this, services_, archivePath_);
  dialog.exec();
  showChosen(dialog.chosenRecord());
}

void TfrmNoteSpese::cmdEsportaClick() {
  TfrmExpNote dialog(this, folder_, services_, archivePath_);
  dialog.exec();
}

// The note chosen in a list window; when it cannot be read the window stays as it was.
void TfrmNoteSpese::showChosen(std::optional<std::size_t> record) {
  if (!record) return;
  try {
    showRecord(*record);
  } catch (const IoError& failure) {
    ui::logFailure(this, failure);
  }
}

void TfrmNoteSpese::cmdAnteprimaClick() {
  TfrmAnteprimaNota dialog(this, services_);
  dialog.exec();
}

void TfrmNoteSpese::cmdStampaClick() {
  TfrmStampaNota dialog(this, services_);
  dialog.exec();
}

void TfrmNoteSpese::cmdPrimoClick() {
  browse(record_browsing::Button::First);
}

void TfrmNoteSpese::cmdIndietroClick() {
  browse(record_browsing::Button::Previous);
}

void TfrmNoteSpese::cmdAvantiClick() {
  browse(record_browsing::Button::Next);
}

void TfrmNoteSpese::cmdUltimoClick() {
  browse(record_browsing::Button::Last);
}

void TfrmNoteSpese::cmdNumerazioneClick() {
  TfrmNumerazione dialog(this, folder_, services_);
  dialog.writeTag(ui::caller_words::kNumbering);
  dialog.setWindowTitle(kNumberingCaption);
  dialog.exec();
}

void TfrmNoteSpese::cmdGuidaClick() {
  showHelp(this, folder_, services_, HelpTopic::ExpenseNotes);
}

void TfrmNoteSpese::btnDipendenteClick() {
  TfrmTrovaDipendenti dialog(this, services_, folder_.employeeArchive());
  dialog.writeTag(ui::caller_words::kNoteWindow);
  dialog.exec();
  importEmployee(dialog.chosenRecord());
}

// The chosen employee's name, mobile, IBAN and tax code go into the note and
// nothing else changes; when the employee cannot be read the note stays as it was.
void TfrmNoteSpese::importEmployee(std::optional<std::size_t> record) {
  if (!record) return;
  TSchedaDipendente employee;
  try {
    employee = EmployeeArchive(folder_.employeeArchive()).read(*record);
  } catch (const IoError& failure) {
    ui::logFailure(this, failure);
    return;
  }
  for (const auto& [name, member] : kImportedFromEmployee)
    field(name)->setText(ui::fromUtf8(text::trim(employee.*member)));
}

void TfrmNoteSpese::btnIbanClick() {
  showIbanCheck(this, services_, field("txtIban")->text());
}

void TfrmNoteSpese::btnCodFiscClick() {
  showTaxCodeFieldCheck(this, services_, field("txtCodFisc")->text());
}

void TfrmNoteSpese::btnCalcolaImportiClick() {
  std::array<std::string, 6> operands;
  static_assert(std::size(note_fields::kAmountOperands) == std::tuple_size_v<decltype(operands)>);
  for (std::size_t row = 0; row < operands.size(); ++row) {
    const QString amount = ui::trimmed(field(note_fields::kAmounts[row])->text());
    const QString operand = amount.isEmpty() ? QStringLiteral("0,00") : amount;
    ui::control<QLabel>(this, note_fields::kAmountOperands[row])->setText(operand);
    operands[row] = ui::toUtf8(operand);
  }
  QLineEdit* total = field(note_fields::kTotal);
  const std::optional<std::string> sum = amount::total(operands);
  if (!sum) {
    for (const char* name : note_fields::kAmounts) field(name)->clear();
    total->clear();
    return;
  }
  total->setText(ui::fromUtf8(*sum));
}

// Runs after the field has been given back its normal colour.
void TfrmNoteSpese::fieldExit(QLineEdit* left) {
  const std::string name = ui::toUtf8(left->objectName());
  if (name == note_fields::kTotal) left->setText(ui::trimmed(left->text()));
  if (ui::rowNamed<TSchedaNota>(note_fields::kFields, name)->is(ui::kAmount))
    left->setText(ui::fromUtf8(amount::normalise(ui::toUtf8(left->text()))));
}

void TfrmNoteSpese::dateKeyDown(QLineEdit* dateField) {
  const auto* row = ui::rowNamed<TSchedaNota>(note_fields::kFields, ui::toUtf8(dateField->objectName()));
  TfrmCalendario dialog(this, services_.clock);
  dialog.writeTag(QString::fromLatin1(row->dateWord));
  if (dialog.exec() != QDialog::Accepted || !dialog.result()) return;
  field(dialog.result()->field)->setText(dialog.result()->date);
}

}  // namespace quarvesto
