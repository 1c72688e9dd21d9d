#include "notes/note_window.hpp"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <vector>

#include "app/base/fields/controls.hpp"
#include "app/base/fields/digits_only.hpp"
#include "app/base/fields/enter_order.hpp"
#include "app/base/fields/field_colours.hpp"
#include "app/base/fields/status_hints.hpp"
#include "app/base/italian_locale.hpp"
#include "app/base/qt_text.hpp"
#include "app/base/widgets/picture.hpp"
#include "app/base/widgets/window_look.hpp"
#include "app/help/help.hpp"
#include "core/amount.hpp"
#include "core/numbering.hpp"
#include "core/settings.hpp"
#include "notes/amount_keys.hpp"
#include "notes/button_shortcuts.hpp"
#include "notes/date_dialog.hpp"
#include "notes/date_tags.hpp"
#include "notes/note_fields.hpp"
#include "notes/note_messages.hpp"
#include "notes/note_record.hpp"
#include "notes/numbering_dialog.hpp"
#include "notes/read_only_keys.hpp"

namespace quarvesto {

namespace {

const QString kNumberingTag = QStringLiteral("note");
const QString kNumberingCaption = QStringLiteral(" Impostazione inizio numerazione Note Spese");
// The amounts take at most twelve typed characters, as many as an amount keeps when stored.
constexpr int kAmountTypedLimit = 12;

// The buttons of windows that the program does not have yet.
constexpr const char* kNotYetAvailable[] = {"cmdTrova",   "cmdAnteprima",  "cmdStampa", "cmdFogliAperti",
                                            "cmdEsporta", "btnDipendente", "btnIban",   "btnCodFisc"};

constexpr ButtonShortcut kShortcuts[] = {
    {"cmdNuovo", Qt::CTRL | Qt::Key_N},
    {"cmdSalva", Qt::CTRL | Qt::Key_S},
    {"cmdTrova", Qt::CTRL | Qt::Key_F},
    {"cmdStampa", Qt::CTRL | Qt::Key_P},
    {"cmdIndietro", QKeyCombination(Qt::Key_PageUp)},
    {"cmdAvanti", QKeyCombination(Qt::Key_PageDown)},
    {"cmdPrimo", Qt::CTRL | Qt::Key_Home},
    {"cmdUltimo", Qt::CTRL | Qt::Key_End},
};

constexpr ReadOnlyField kReadOnlyFields[] = {
    {"txtData", true}, {"txtDataPar", true}, {"txtDataRie", true}, {"txtImportoTot", false}};

// Always upper case, never with blanks at the ends, while they are typed.
constexpr const char* kUpperCaseFields[] = {"txtIban", "txtCodFisc"};

std::vector<ui::FieldColour> colourTable() {
  std::vector<ui::FieldColour> table;
  for (const note_fields::NoteField& row : note_fields::kFields)
    table.push_back({row.name, row.normal, row.highlighted});
  return table;
}

// The text trimmed and upper-cased, the cursor kept beside the character it followed.
void upperCaseTyping(QLineEdit* field) {
  const QString typed = field->text();
  const QString folded = ui::upperAz(ui::trimmed(typed));
  if (folded == typed) return;
  qsizetype leading = 0;
  while (leading < typed.size() && typed[leading].unicode() <= 0x20) ++leading;
  const qsizetype cursor = std::clamp<qsizetype>(field->cursorPosition() - leading, 0, folded.size());
  field->setText(folded);
  field->setCursorPosition(static_cast<int>(cursor));
}

}  // namespace

TfrmNoteSpese::TfrmNoteSpese(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator)
    : folder_(folder), services_(services), navigator_(navigator) {
  setObjectName("TfrmNoteSpese");
  ui::paintGradientBackground(this);
  controls_ = note_form::build(this);
  ui::openMaximised(this);

  const auto colours = colourTable();
  auto* fieldColours = new ui::FieldColours(this, colours);
  connect(fieldColours, &ui::FieldColours::fieldLeft, this, &TfrmNoteSpese::fieldExit);
  new ui::EnterOrder(this, note_fields::kEnterOrder);
  new ui::DigitsOnly(this, note_fields::kAttachments);
  new AmountKeys(this, note_fields::kAmounts, kAmountTypedLimit);
  auto* readOnlyKeys = new ReadOnlyKeys(this, kReadOnlyFields);
  connect(readOnlyKeys, &ReadOnlyKeys::dateWanted, this, &TfrmNoteSpese::dateKeyDown);
  // After the field filters: the window's keys pass through them.
  new ButtonShortcuts(this, kShortcuts);
  new ui::StatusHints(this, controls_.panInfo, note_form::kHints, note_form::kStatusBand);
  for (const char* name : kUpperCaseFields) {
    QLineEdit* typed = field(name);
    connect(typed, &QLineEdit::textEdited, this, [typed] { upperCaseTyping(typed); });
  }

  using Click = void (TfrmNoteSpese::*)();
  const std::pair<const char*, Click> kClicks[] = {
      {"cmdNuovo", &TfrmNoteSpese::cmdNuovoClick},
      {"cmdSalva", &TfrmNoteSpese::cmdSalvaClick},
      {"cmdPrimo", &TfrmNoteSpese::cmdPrimoClick},
      {"cmdIndietro", &TfrmNoteSpese::cmdIndietroClick},
      {"cmdAvanti", &TfrmNoteSpese::cmdAvantiClick},
      {"cmdUltimo", &TfrmNoteSpese::cmdUltimoClick},
      {"cmdNumerazione", &TfrmNoteSpese::cmdNumerazioneClick},
      {"cmdGuida", &TfrmNoteSpese::cmdGuidaClick},
  };
  for (const auto& [name, click] : kClicks)
    connect(ui::control<ui::Picture>(this, name), &ui::Picture::clicked, this, click);
  connect(ui::control<ui::Picture>(this, "cmdEsci"), &ui::Picture::clicked, this, &QWidget::close);
  connect(ui::control<QPushButton>(this, "btnCalcolaImporti"), &QPushButton::clicked, this,
          &TfrmNoteSpese::btnCalcolaImportiClick);
  for (const char* name : kNotYetAvailable) ui::control(this, name)->setEnabled(false);
}

void TfrmNoteSpese::setArchiveFile(const QString& path) {
  controls_.lblFile->setText(path);
}

QString TfrmNoteSpese::archiveFile() const {
  return controls_.lblFile->text();
}

QLineEdit* TfrmNoteSpese::field(const char* name) {
  return ui::control<QLineEdit>(this, name);
}

NoteArchive TfrmNoteSpese::archive() const {
  return NoteArchive(ui::toPath(ui::trimmed(controls_.lblFile->text())));
}

std::size_t TfrmNoteSpese::position() const {
  bool ok = false;
  const qulonglong n = ui::trimmed(controls_.lblPosizione->text()).toULongLong(&ok);
  return ok ? static_cast<std::size_t>(n) : 0;
}

void TfrmNoteSpese::showAccessFailure(ui::MessageKind kind) {
  services_.messages.show(this, kind, QString::fromUtf8(note_messages::kAccess));
}

void TfrmNoteSpese::clear() {
  for (const auto& recordField : TSchedaNota::kFields) {
    if (recordField.member != &TSchedaNota::Ufficio) note_record::field(this, recordField)->clear();
  }
  field("txtData")->setText(services_.clock.today().toString(ui::kDateFormat));
  controls_.lblPosizione->clear();
}

void TfrmNoteSpese::showRecord(std::size_t n) {
  const TSchedaNota note = archive().read(n);
  note_record::toFields(this, note);
  controls_.lblPosizione->setText(QString::number(n));
}

// Each time the year menu opens an archive: a new note with the office of last time.
void TfrmNoteSpese::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  std::string office;
  try {
    office = Settings(folder_).office();
  } catch (const std::exception&) {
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
  } catch (const std::exception&) {
    showAccessFailure(ui::MessageKind::Warning);
  }
  navigator_.show(ui::MainWindow::Launcher);
}

void TfrmNoteSpese::cmdNuovoClick() {
  std::string start;
  try {
    start = Settings(folder_).startNumber();
  } catch (const std::exception&) {
    // A settings file that cannot be read holds no starting number.
  }
  controls_.lblInizio->setText(ui::trimmed(ui::fromUtf8(start)).isEmpty() ? QStringLiteral("1") : ui::fromUtf8(start));
  std::size_t count = 0;
  try {
    count = archive().count();
  } catch (const std::exception&) {
    showAccessFailure(ui::MessageKind::Error);
    return;
  }
  clear();
  const auto inizio = numbering::parseStart(ui::toUtf8(controls_.lblInizio->text()));
  if (!inizio) {
    showAccessFailure(ui::MessageKind::Error);
    return;
  }
  field("txtNumNota")->setText(ui::fromUtf8(numbering::proposedNumber(*inizio, count)));
  field("txtDataPar")->setFocus();
}

void TfrmNoteSpese::cmdSalvaClick() {
  for (const note_fields::MandatoryField& row : note_fields::kMandatory) {
    QLineEdit* mandatory = field(row.field);
    if (!ui::trimmed(mandatory->text()).isEmpty()) continue;
    services_.messages.warning(this, QString::fromUtf8(row.warning));
    mandatory->setFocus();
    return;
  }
  // Leaving the field being edited applies its leave rule (an amount is normalised) before the note is read.
  controls_.btnFocus->setFocus(Qt::OtherFocusReason);
  const TSchedaNota note = note_record::fromFields(this);
  const std::size_t stored = position();
  std::size_t written = 0;
  try {
    const NoteArchive notes = archive();
    if (stored != 0) {
      notes.write(stored, note);
      written = stored;
    } else {
      written = notes.append(note);
    }
  } catch (const std::exception&) {
    showAccessFailure(ui::MessageKind::Warning);
    return;
  }
  controls_.lblPosizione->setText(QString::number(written));
  services_.messages.information(this,
                                 QString::fromUtf8(stored != 0 ? note_messages::kUpdated : note_messages::kInserted));
}

void TfrmNoteSpese::browse(note_browsing::Button button) {
  using Kind = note_browsing::Step::Kind;
  try {
    const note_browsing::Step step = note_browsing::step(button, archive().count(), position());
    if (step.kind == Kind::Show) showRecord(step.record);
    if (step.kind != Kind::EmptyArchive) return;
  } catch (const std::exception&) {
    showAccessFailure(button == note_browsing::Button::First ? ui::MessageKind::Warning : ui::MessageKind::Error);
    return;
  }
  if (button == note_browsing::Button::Next) controls_.lblPosizione->clear();
  services_.messages.information(this, QString::fromUtf8(note_messages::kEmptyArchive));
}

void TfrmNoteSpese::cmdPrimoClick() {
  browse(note_browsing::Button::First);
}

void TfrmNoteSpese::cmdIndietroClick() {
  browse(note_browsing::Button::Previous);
}

void TfrmNoteSpese::cmdAvantiClick() {
  browse(note_browsing::Button::Next);
}

void TfrmNoteSpese::cmdUltimoClick() {
  browse(note_browsing::Button::Last);
}

void TfrmNoteSpese::cmdNumerazioneClick() {
  TfrmNumerazione dialog(this, folder_, services_);
  dialog.writeTag(kNumberingTag);
  dialog.setWindowTitle(kNumberingCaption);
  dialog.exec();
}

void TfrmNoteSpese::cmdGuidaClick() {
  showHelp(this, folder_, services_, HelpTopic::ExpenseNotes);
}

void TfrmNoteSpese::btnCalcolaImportiClick() {
  std::array<std::string, 6> operands;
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
  if (note_fields::isAmount(name)) left->setText(ui::fromUtf8(amount::normalise(ui::toUtf8(left->text()))));
}

void TfrmNoteSpese::dateKeyDown(QLineEdit* dateField) {
  for (const date_tags::DateTag& row : date_tags::kDateTags) {
    if (dateField->objectName() != QLatin1String(row.field)) continue;
    TfrmCalendario dialog(this, services_.clock);
    dialog.writeTag(QString::fromLatin1(row.word));
    dialog.exec();
  }
}

}  // namespace quarvesto
