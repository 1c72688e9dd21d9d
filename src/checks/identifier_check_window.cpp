/*
 * One dialog serves three identifier checks, each described by a constant record with its texts,
 * field name, length, typing rule and check function. The constructor builds the field, applies
 * the typing rule and only then puts in the caller's text. The button passes the field's text to
 * the check function and shows the message that comes back. A wrong length keeps the dialog open;
 * other verdicts close it. The derived classes only choose the record.
 */
#include "checks/identifier_check_window.hpp"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/fields/digits_only.hpp"
#include "ui/fields/enter_order.hpp"
#include "ui/fields/typing_folds.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

constexpr QSize kWindowSize(560, 210);

// The values fill the members of IdentifierCheck by position, so their order must follow the
// struct. The number is the length the field normally accepts, and the last entry is the function
// the button calls.
constexpr IdentifierCheck kCodFisc = {
    "TfrmCodFisc",
    " Controllo codice fiscale",
    "Immettere il codice fiscale e premere il pulsante di controllo.",
    "txtCodFisc",
    16,
    IdentifierCheck::Typing::TrimmedUpperCase,
    &checks::checkCodiceFiscale,
};
// 27 is the length of an Italian IBAN. A longer text from the caller still goes in whole, as
// putCallerText raises the limit for it.
constexpr IdentifierCheck kIban = {
    "TfrmIban",
    " Controllo IBAN",
    "Immettere l'IBAN e premere il pulsante di controllo.",
    "txtIban",
    27,
    IdentifierCheck::Typing::TrimmedUpperCase,
    &checks::checkIban,
};
// The one record with digit typing: the constructor gives its field the digit filter instead of
// the upper case folding.
constexpr IdentifierCheck kPartitaIva = {
    "TfrmPartitaIva",
    " Controllo partita IVA",
    "Immettere il numero di partita IVA e premere il pulsante di controllo.",
    "txtPartitaIva",
    11,
    IdentifierCheck::Typing::DigitsOnly,
    &checks::checkPartitaIva,
};

QPushButton* button(const char* name, const char* text) {
  auto* made = new QPushButton(QString::fromUtf8(text));
  made->setObjectName(QString::fromLatin1(name));
  made->setMinimumSize(120, 32);
  return made;
}

QLineEdit* checkedField(const IdentifierCheck& check) {
  auto* field = new QLineEdit;
  field->setObjectName(QString::fromLatin1(check.fieldName));
  // The caption starts with a blank for the title bar; trimmed, " Controllo IBAN" is announced as
  // "Controllo IBAN".
  field->setAccessibleName(QString::fromUtf8(check.caption).trimmed());
  field->setAccessibleDescription(QString::fromUtf8(check.instruction));
  QFont font(QStringLiteral("Courier New"), 20, QFont::Bold);
  // Where Courier New is not installed, the hint asks for another fixed-pitch font, which the
  // width computed below relies on.
  font.setStyleHint(QFont::Monospace);
  field->setFont(font);
  // Room for the longest text the field takes, in a font whose characters are all as wide.
  const QFontMetrics metrics(font);
  // For the tax code this is the width of sixteen W characters plus 16 pixels to spare.
  field->setFixedWidth(metrics.horizontalAdvance(QString(check.length, u'W')) + 16);
  return field;
}

// The field takes `length` characters, or as many as a longer caller's text
// has; that text can then only be shortened, down to `length`.
void putCallerText(QLineEdit* field, int length, const QString& text) {
  // The limit is raised before the text goes in, because QLineEdit cuts a text down to its maximum
  // length.
  field->setMaxLength(std::max<int>(length, static_cast<int>(text.size())));
  field->setText(text);
  // textEdited is sent for the user's edits and not for changes made by code, so setting the limit
  // in here does not call this function again.
  QObject::connect(field, &QLineEdit::textEdited, field, [field, length] {
    // The limit follows the text down but not below length. With length 16 and a caller's text of
    // 20, deleting three characters gives a limit of 17; deleting three more leaves 14 characters
    // and a limit of 16.
    const int limit = std::max<int>(length, static_cast<int>(field->text().size()));
    if (limit == field->maxLength()) return;
    // A new limit puts the text in again, which would move the cursor to the end.
    const int cursor = field->cursorPosition();
    field->setMaxLength(limit);
    field->setCursorPosition(cursor);
  });
}

}  // namespace

IdentifierCheckWindow::IdentifierCheckWindow(QWidget* owner, const ui::UiServices& services,
                                             const IdentifierCheck& check, const QString& callerText)
    : QDialog(owner, ui::kTitleOnlyDialog), services_(services), check_(check), field_(checkedField(check)) {
  setObjectName(QString::fromLatin1(check.windowName));
  setWindowTitle(QString::fromUtf8(check.caption));
  ui::paintGradientBackground(this);

  auto* lblTitolo = new QLabel(QString::fromUtf8(check.instruction));
  lblTitolo->setObjectName("lblTitolo");
  lblTitolo->setFont(QFont(QStringLiteral("Arial"), 12));
  lblTitolo->setWordWrap(true);
  lblTitolo->setStyleSheet(QStringLiteral("color: #1B3350;"));
  auto* heading = new QHBoxLayout;
  heading->setSpacing(14);
  heading->addWidget(new ui::Picture("imgLogo", QStringLiteral(":/pictures/controlla.svg"), QSize(56, 56)));
  heading->addWidget(lblTitolo, 1);

  auto* btnControlla = button("btnControlla", "Controlla");
  auto* btnChiudi = button("btnChiudi", "Chiudi");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnControlla);
  buttons->addWidget(btnChiudi);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 18);
  layout->setSpacing(16);
  layout->addLayout(heading);
  layout->addWidget(field_, 0, Qt::AlignHCenter);
  layout->addStretch();
  layout->addLayout(buttons);
  ui::fixSizeWithinScreen(this, kWindowSize);
  ui::centreOnScreen(this);

  const char* const fields[] = {check.fieldName};
  if (check.typing == IdentifierCheck::Typing::DigitsOnly) {
    new ui::DigitsOnly(this, fields);
  } else {
    ui::foldWhileTyping(field_, true);
  }
  // After the folding, so that the limit follows the folded text.
  putCallerText(field_, check.length, callerText);
  const ui::EnterStep enterOrder[] = {{check.fieldName, "btnControlla"}};
  new ui::EnterOrder(this, enterOrder);
  connect(btnControlla, &QPushButton::clicked, this, &IdentifierCheckWindow::btnControllaClick);
  connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

// Sets the focus only: the text was put in by the constructor and must not be reset here.
void IdentifierCheckWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) field_->setFocus();
}

// Runs the record's check function on the text as it stands in the field. Only a valid verdict is
// shown as information; the others, wrong length included, appear as warnings.
void IdentifierCheckWindow::btnControllaClick() {
  const checks::CheckResult result = check_.check(ui::toUtf8(field_->text()));
  const QString message = ui::fromUtf8(result.message);
  if (result.verdict == checks::Verdict::Valid) {
    services_.messages.information(this, message);
  } else {
    services_.messages.warning(this, message);
  }
  // A text of the wrong length stays in the field, so it can be completed or shortened and checked
  // again.
  if (result.verdict == checks::Verdict::WrongLength) {
    field_->setFocus();
    return;
  }
  // Reached for valid and for failed identifiers alike, so an accepted dialog does not mean that
  // the identifier is valid.
  accept();
}

// The record is a constant of this file and outlives the dialog, which uses it again when the
// button is pressed.
TfrmCodFisc::TfrmCodFisc(QWidget* owner, const ui::UiServices& services, const QString& callerText)
    : IdentifierCheckWindow(owner, services, kCodFisc, callerText) {}

TfrmIban::TfrmIban(QWidget* owner, const ui::UiServices& services, const QString& callerText)
    : IdentifierCheckWindow(owner, services, kIban, callerText) {}

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner, const ui::UiServices& services, const QString& callerText)
    : IdentifierCheckWindow(owner, services, kPartitaIva, callerText) {}

}  // namespace quarvesto
