#include "notes/note_window.hpp"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
#include "notes/note_search_window.hpp"
#include "notes/numbering_dialog.hpp"
#include "notes/open_notes_window.hpp"
#include "notes/read_only_keys.hpp"
#include "ui/access_failure.hpp"
#include "ui/caller_words.hpp"
#include "ui/commands/connect_commands.hpp"
#include "ui/commands/note_commands.hpp"
#include "ui/fields/controls.hpp"
#include "ui/fields/digits_only.hpp"
#include "ui/fields/enter_order.hpp"
#include "ui/fields/field_colours.hpp"
#include "ui/fields/status_hints.hpp"
#include "ui/fields/typing_folds.hpp"
#include "ui/help/help.hpp"
#include "ui/italian_locale.hpp"
#include "ui/qt_text.hpp"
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

// Save and the arrows: an archive that cannot be reached is a warning for
// Save and First, an error for the other arrows.
constexpr ui::RecordRules kRules{
    .saveFailure = ui::MessageKind::Warning,
    .browseFailure = {ui::MessageKind::Warning, ui::MessageKind::Error, ui::MessageKind::Error, ui::MessageKind::Error},
    .access = note_messages::kAccess,
    .inserted = note_messages::kInserted,
    .updated = note_messages::kUpdated,
    .emptyArchive = note_messages::kEmptyArchive,
};

std::vector<ReadOnlyField> readOnlyFields() {
  std::vector<ReadOnlyField> fields;
  for (const note_fields::Row& row : note_fields::kFields)
    if (row.is(ui::kReadOnly)) fields.push_back({row.name, row.is(ui::kDate)});
  return fields;
}

}  // namespace

TfrmNoteSpese::TfrmNoteSpese(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator)
    : RecordWindow(services, {note_fields::kFields}, kRules), folder_(folder), navigator_(navigator) {
  setObjectName("TfrmNoteSpese");
  ui::paintGradientBackground(this);
  controls_ = note_form::build(this);
  ui::openMaximised(this);

  const std::span<const note_fields::Row> fields = note_fields::kFields;
  auto* fieldColours = new ui::FieldColours(this, ui::colourTable(fields));
  connect(fieldColours, &ui::FieldColours::fieldLeft, this, &TfrmNoteSpese::fieldExit);
  // Before the field filters, which run first: the digits-only and amount
  // fields swallow the window's keys too.
  ui::connectCommands(this, ui::note_commands::kCommands, handlers());
  new ui::EnterOrder(this, ui::enterSteps(fields));
  new ui::DigitsOnly(this, ui::namesWith(fields, ui::kDigitsOnly));
  new AmountKeys(this, note_fields::kAmounts, note_fields::kAmountTypedLimit);
  auto* readOnlyKeys = new ReadOnlyKeys(this, readOnlyFields());
  connect(readOnlyKeys, &ReadOnlyKeys::dateWanted, this, &TfrmNoteSpese::dateKeyDown);
  new ui::StatusHints(this, controls_.panInfo, ui::hintsOf(ui::note_commands::kCommands), ui::kStatusBand);
  // Always upper case, never with blanks at the ends, while they are typed.
  for (const char* name : ui::namesWith(fields, ui::kUpperCase)) ui::foldWhileTyping(field(name), true);
}

void TfrmNoteSpese::setArchiveFile(const std::filesystem::path& path) {
  archivePath_ = path;
  controls_.lblFile->setText(ui::fromPath(path));
}

std::span<const ui::Handler<TfrmNoteSpese>> TfrmNoteSpese::handlers() {
  static constexpr ui::Handler<TfrmNoteSpese> kHandlers[] = {
      {"cmdNuovo", &TfrmNoteSpese::cmdNuovoClick},
      {"cmdSalva", &TfrmNoteSpese::cmdSalvaClick},
      {"cmdTrova", &TfrmNoteSpese::cmdTrovaClick},
      {"cmdAnteprima", &TfrmNoteSpese::cmdAnteprimaClick},
      {"cmdStampa", &TfrmNoteSpese::cmdStampaClick},
      {"cmdPrimo", &TfrmNoteSpese::cmdPrimoClick},
      {"cmdIndietro", &TfrmNoteSpese::cmdIndietroClick},
      {"cmdAvanti", &TfrmNoteSpese::cmdAvantiClick},
      {"cmdUltimo", &TfrmNoteSpese::cmdUltimoClick},
      {"cmdFogliAperti", &TfrmNoteSpese::cmdFogliApertiClick},
      {"cmdEsporta", &TfrmNoteSpese::cmdEsportaClick},
      {"cmdNumerazione", &TfrmNoteSpese::cmdNumerazioneClick},
      {"cmdGuida", &TfrmNoteSpese::cmdGuidaClick},
      {"cmdEsci", &TfrmNoteSpese::cmdEsciClick},
      {"btnDipendente", &TfrmNoteSpese::btnDipendenteClick},
      {"btnIban", &TfrmNoteSpese::btnIbanClick},
      {"btnCodFisc", &TfrmNoteSpese::btnCodFiscClick},
      {"btnCalcolaImporti", &TfrmNoteSpese::btnCalcolaImportiClick},
  };
  static_assert(ui::handlesEveryCommand<TfrmNoteSpese>(ui::note_commands::kCommands, kHandlers),
                "each row of ui::note_commands::kCommands needs its handler here, and each handler here its row there");
  return kHandlers;
}

QLineEdit* TfrmNoteSpese::field(const char* name) {
  return ui::control<QLineEdit>(this, name);
}

void TfrmNoteSpese::clear() {
  for (const note_fields::Row& row : note_fields::kFields) {
    if (row.member != &TSchedaNota::Ufficio) field(row.name)->clear();
  }
  controls_.txtData->setText(services_.clock.today().toString(ui::kDateFormat));
  setPosition(0);
}

// Each time the year menu opens an archive: a new note with the office of last time.
void TfrmNoteSpese::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  std::string office;
  try {
    office = Settings(folder_).office();
  } catch (const IoError& failure) {
    // A settings file that cannot be read holds no office.
    ui::logFailure(this, failure);
  }
  controls_.txtUfficio->setText(ui::fromUtf8(office));
  clear();
  controls_.txtNumNota->setFocus();
}

// cmdEsci or the close box: the office is kept for next time, then back to the launcher.
void TfrmNoteSpese::closeEvent(QCloseEvent* event) {
  event->ignore();
  try {
    Settings(folder_).setOffice(ui::toUtf8(ui::trimmed(controls_.txtUfficio->text())));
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
  const std::optional<long long> inizio = numbering::parseStart(start);
  if (!inizio) {
    services_.messages.error(this, QString::fromUtf8(note_messages::kAccess));
    return;
  }
  controls_.txtNumNota->setText(ui::fromUtf8(numbering::proposedNumber(*inizio, count)));
  controls_.txtDataPar->setFocus();
}

// Leaving the field being edited applies its leave rule before the note is
// read. An amount typed is stored as its field shows it once left, whether or
// not the focus really left it (a message box may have taken the focus
// meanwhile). An amount nobody typed in since the note was shown stays as it
// was stored, also when it is not in the window's form ("12.50" from another
// program).
void TfrmNoteSpese::beforeSave() {
  controls_.btnFocus->setFocus(Qt::OtherFocusReason);
  for (const char* name : note_fields::kAmounts) {
    QLineEdit* amount = field(name);
    if (amount->isModified()) amount->setText(ui::fromUtf8(amount::normalise(ui::toUtf8(amount->text()))));
  }
}

void TfrmNoteSpese::cmdTrovaClick() {
  showChosen(TfrmTrovaNote::choose(this, services_, archivePath_, ui::caller_words::kNoteWindow));
}

void TfrmNoteSpese::cmdFogliApertiClick() {
  showChosen(TfrmRiepAperti::choose(this, services_, archivePath_));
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
  focusVisibleField(focusWidget());
}

void TfrmNoteSpese::cmdAnteprimaClick() {
  TfrmAnteprimaNota dialog(this, services_);
  dialog.exec();
}

void TfrmNoteSpese::cmdStampaClick() {
  TfrmStampaNota dialog(this, services_);
  dialog.exec();
}

void TfrmNoteSpese::cmdNumerazioneClick() {
  TfrmNumerazione::run(this, folder_, services_, ui::caller_words::kNumbering, kNumberingCaption);
}

void TfrmNoteSpese::cmdGuidaClick() {
  showHelp(this, folder_, services_, HelpTopic::ExpenseNotes);
}

void TfrmNoteSpese::btnDipendenteClick() {
  importEmployee(
      TfrmTrovaDipendenti::choose(this, services_, folder_.employeeArchive(), ui::caller_words::kNoteWindow));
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
  showIbanCheck(this, services_, controls_.txtIban->text());
}

void TfrmNoteSpese::btnCodFiscClick() {
  showTaxCodeFieldCheck(this, services_, controls_.txtCodFisc->text());
}

void TfrmNoteSpese::btnCalcolaImportiClick() {
  std::array<std::string, 6> operands;
  static_assert(std::size(note_fields::kAmountOperands) == std::tuple_size_v<decltype(operands)>,
                "the total adds one operand per expense row: keep the operand labels and the rows in step");
  for (std::size_t row = 0; row < operands.size(); ++row) {
    const QString amount = ui::trimmed(field(note_fields::kAmounts[row])->text());
    const QString operand = amount.isEmpty() ? QStringLiteral("0,00") : amount;
    ui::control<QLabel>(this, note_fields::kAmountOperands[row])->setText(operand);
    operands[row] = ui::toUtf8(operand);
  }
  // An amount that is not one (stored by another program) is the user's to mend:
  // no field changes, so nothing of the note is lost.
  for (std::size_t row = 0; row < operands.size(); ++row) {
    if (amount::lineValue(operands[row])) continue;
    services_.messages.warning(this, QString::fromUtf8(note_messages::kAmountNotValid).arg(expenseRowName(row)));
    field(note_fields::kAmounts[row])->setFocus();
    return;
  }
  QLineEdit* total = field(note_fields::kTotal);
  total->setText(ui::fromUtf8(amount::total(operands).value()));
}

// The row's description as the user sees it: the fixed caption, or what the
// free row's description field holds ("riga 4" while it is empty).
QString TfrmNoteSpese::expenseRowName(std::size_t row) {
  const std::size_t fixed = std::size(note_fields::kFixedExpenses);
  if (row < fixed) return QString::fromUtf8(note_fields::kFixedExpenses[row].text).remove(QStringLiteral(" :"));
  const QString described = ui::trimmed(field(note_fields::kFreeExpenses[row - fixed])->text());
  return described.isEmpty() ? QString::number(row + 1) : described;
}

// Runs after the field has been given back its normal colour.
void TfrmNoteSpese::fieldExit(QLineEdit* left) {
  const std::string name = ui::toUtf8(left->objectName());
  if (name == note_fields::kTotal) left->setText(ui::trimmed(left->text()));
  // An amount nobody typed in keeps its text, also one that is not in the
  // window's form ("12.50" stored by another program).
  if (ui::rowNamed<TSchedaNota>(note_fields::kFields, name)->is(ui::kAmount) && left->isModified())
    left->setText(ui::fromUtf8(amount::normalise(ui::toUtf8(left->text()))));
}

void TfrmNoteSpese::dateKeyDown(QLineEdit* dateField) {
  const auto* row = ui::rowNamed<TSchedaNota>(note_fields::kFields, ui::toUtf8(dateField->objectName()));
  const auto date = TfrmCalendario::choose(this, services_.clock, QString::fromLatin1(row->dateWord));
  if (date) field(date->field)->setText(date->date);
}

}  // namespace quarvesto
