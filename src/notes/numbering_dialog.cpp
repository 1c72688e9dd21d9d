/*
 * Shows a small dialog with one number field, preset to the stored starting number, and writes the
 * number back when it is applied. The caller's tag steers both ends: showEvent() reads the
 * settings and btnApplicaClick() writes them only when forNotes() holds, so run() writes the tag
 * before it opens the dialog. In between, leaving the field puts its text through the numbering
 * rules. Cancelling closes the dialog without storing.
 */
#include "notes/numbering_dialog.hpp"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/io_error.hpp"
#include "core/numbering.hpp"
#include "core/settings.hpp"
#include "notes/note_messages.hpp"
#include "ui/access_failure.hpp"
#include "ui/caller_words.hpp"
#include "ui/fields/controls.hpp"
#include "ui/fields/digits_only.hpp"
#include "ui/fields/enter_order.hpp"
#include "ui/fields/focus_frames.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

constexpr const char* kStartField[] = {"txtInizio"};
constexpr ui::EnterStep kEnterOrder[] = {{"txtInizio", "btnApplica"}};
constexpr const char* kInstructions =
    "Utilizzare questa funzione per far partire la numerazione automatica dei documenti da un numero maggiore "
    "di 1.\nLa numerazione automatica funziona solo se, prima di compilare una Nota Spese, si preme il pulsante "
    "per l'emissione di una nuova Nota Spese.";

// The button has no parent yet; it gets one when its layout joins the dialog's.
QPushButton* button(const char* name, const char* text) {
  auto* result = new QPushButton(QString::fromUtf8(text));
  result->setObjectName(QString::fromLatin1(name));
  result->setMinimumSize(140, 34);
  return result;
}

}  // namespace

TfrmNumerazione::TfrmNumerazione(QWidget* owner, const ProgramFolder& folder, const ui::UiServices& services)
    : QDialog(owner, ui::kTitleOnlyDialog),
      folder_(folder),
      services_(services),
      tag_(this),
      txtInizio_(new QLineEdit(QStringLiteral("1"))) {
  setObjectName("TfrmNumerazione");
  setWindowTitle(QStringLiteral(" Impostazione inizio numerazione"));
  ui::paintGradientBackground(this);

  txtInizio_->setObjectName("txtInizio");
  txtInizio_->setAccessibleName(QStringLiteral("Inizia numerazione da"));
  txtInizio_->setFont(ui::fieldFont(14));
  txtInizio_->setAlignment(Qt::AlignCenter);
  // With only digits let in, five characters give a highest starting number of 99999.
  txtInizio_->setMaxLength(5);
  txtInizio_->setFixedSize(130, 36);
  auto* grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "));
  grpNumerazione->setObjectName("grpNumerazione");
  auto* groupLayout = new QHBoxLayout(grpNumerazione);
  groupLayout->setContentsMargins(16, 14, 16, 14);
  groupLayout->addWidget(txtInizio_, 0, Qt::AlignCenter);

  auto* imgLogo = new QLabel(QString::fromUtf8(kInstructions));
  imgLogo->setObjectName("imgLogo");
  imgLogo->setWordWrap(true);
  imgLogo->setStyleSheet(QStringLiteral("color: #1B3350;"));
  auto* instructions = new QHBoxLayout;
  instructions->setSpacing(12);
  instructions->addWidget(new ui::Picture("icoMano", QStringLiteral(":/pictures/mano.svg"), QSize(48, 48)), 0,
                          Qt::AlignTop);
  instructions->addWidget(imgLogo, 1);

  auto* btnApplica = button("btnApplica", "Applica e chiudi");
  btnApplica->setAutoDefault(true);
  auto* btnAnnulla = button("btnAnnulla", "Annulla");
  // Qt turns this on by itself for push buttons in a dialog. With it off, Annulla does not become
  // the default button, the one Enter presses, when it gets the focus.
  btnAnnulla->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnApplica);
  buttons->addWidget(btnAnnulla);

  // Joining the dialog's own layout makes the widgets its children, so the dialog deletes them and
  // the helpers set up below can find them by name.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 18, 20, 18);
  layout->setSpacing(14);
  layout->addLayout(instructions);
  layout->addWidget(grpNumerazione);
  layout->addLayout(buttons);
  ui::fixSizeWithinScreen(this, QSize(470, 330));

  // Installed before the focus frame's, so that the frame is hidden first when the field is left.
  txtInizio_->installEventFilter(this);
  // Qt runs the filter installed last first, which is why this one has to come after the dialog's
  // own filter.
  new ui::FocusFrames(this, kStartField);
  new ui::DigitsOnly(this, kStartField);
  new ui::EnterOrder(this, kEnterOrder);
  connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
  connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNumerazione::writeTag(const QString& word) {
  tag_.write(word);
}

void TfrmNumerazione::run(QWidget* owner, const ProgramFolder& folder, const ui::UiServices& services,
                          const QString& tag, const QString& caption) {
  TfrmNumerazione dialog(owner, folder, services);
  dialog.writeTag(tag);
  dialog.setWindowTitle(caption);
  dialog.exec();
}

bool TfrmNumerazione::forNotes() const {
  return tag_.word() == ui::caller_words::kNumbering;
}

void TfrmNumerazione::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for example when a minimised window is
  // restored; reading the settings again then would overwrite a number being typed.
  if (event->spontaneous()) return;
  if (forNotes()) {
    std::string start;
    try {
      start = Settings(folder_).startNumber();
    } catch (const IoError& failure) {
      // A settings file that cannot be read holds no starting number.
      ui::logFailure(this, failure);
    }
    txtInizio_->setText(ui::fromUtf8(start));
  }
  // One test covers three cases: no number stored, only blanks stored, and a failed read, which
  // left the text empty.
  if (ui::trimmed(txtInizio_->text()).isEmpty()) txtInizio_->setText(QStringLiteral("1"));
  txtInizio_->setFocus();
}

// Watches only txtInizio_. Returning false in every case lets the field handle the event itself as
// well. A focus loss for which keepsFocus() holds does not count as leaving, so the text stays as
// typed.
bool TfrmNumerazione::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !ui::keepsFocus(static_cast<QFocusEvent*>(event)->reason())) txtInizioExit();
  return false;
}

void TfrmNumerazione::txtInizioExit() {
  txtInizio_->setText(ui::fromUtf8(numbering::normaliseStart(ui::toUtf8(txtInizio_->text()))));
}

// Any tag but the one for notes goes straight to accept(), so the dialog closes without touching
// the settings.
void TfrmNumerazione::btnApplicaClick() {
  if (forNotes()) {
    try {
      Settings(folder_).setStartNumber(ui::toUtf8(ui::trimmed(txtInizio_->text())));
    } catch (const IoError& failure) {
      // The number is not stored: the dialog stays open, so the user can cancel or try again.
      ui::showAccessFailure(services_.messages, this, ui::MessageKind::Warning,
                            QString::fromUtf8(note_messages::kAccess), failure);
      return;
    }
  }
  accept();
}

}  // namespace quarvesto
