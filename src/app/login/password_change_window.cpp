/*
 * Takes the old password once and the new one twice, and writes to the store only after both
 * checks have passed. changeStoredPassword does the work and shows the messages for wrong entries;
 * cmdOKClick reports store failures and success. Leaving by button, by Esc or after a successful
 * change goes through close(), and closeEvent then brings back the login window.
 */
#include "app/login/password_change_window.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/login/login_look.hpp"
#include "app/login/messages.hpp"
#include "core/crypt.hpp"
#include "core/io_error.hpp"
#include "core/password_rules.hpp"
#include "core/password_store.hpp"
#include "ui/access_failure.hpp"
#include "ui/fields/enter_order.hpp"
#include "ui/fields/focus_frames.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

constexpr const char* kFramedFields[] = {"txtPasswordOld", "txtPasswordNew", "txtConferma"};

// Enter goes round the three fields, from the confirmation back to the old password. No step names
// cmdOK, so this order never leads to the button.
constexpr ui::EnterStep kEnterOrder[] = {
    {"txtPasswordOld", "txtPasswordNew"},
    {"txtPasswordNew", "txtConferma"},
    {"txtConferma", "txtPasswordOld"},
};

}  // namespace

TfrmCambiaPassword::TfrmCambiaPassword(const ProgramFolder& folder, const ui::UiServices& services,
                                       ui::Navigator& navigator)
    : QWidget(nullptr, ui::kTitleOnlyWindow),
      folder_(folder),
      services_(services),
      navigator_(navigator),
      txtPasswordOld_(login_look::passwordField("txtPasswordOld", QStringLiteral("Vecchia password"))),
      txtPasswordNew_(login_look::passwordField("txtPasswordNew", QStringLiteral("Nuova password"))),
      txtConferma_(login_look::passwordField("txtConferma", QStringLiteral("Conferma nuova password"))),
      cmdOK_(login_look::button("cmdOK", "OK")) {
  setObjectName("TfrmCambiaPassword");
  setWindowTitle(QStringLiteral(" Cambia password"));
  ui::paintGradientBackground(this);
  // The fields are empty at first and send no textChanged until one of them changes, so the
  // starting state is set by hand.
  cmdOK_->setEnabled(false);
  auto* cmdEsci = login_look::button("cmdEsci", "Chiudi");

  auto* fields = new QGridLayout;
  fields->setHorizontalSpacing(16);
  fields->setVerticalSpacing(14);
  fields->addWidget(login_look::caption("lblRigo05", "Vecchia password:"), 0, 0);
  fields->addWidget(txtPasswordOld_, 0, 1);
  fields->addWidget(login_look::caption("lblRigo06", "Nuova password:"), 1, 0);
  fields->addWidget(txtPasswordNew_, 1, 1);
  fields->addWidget(login_look::caption("lblRigo07", "Conferma nuova password:"), 2, 0);
  fields->addWidget(txtConferma_, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK_);
  buttons->addWidget(cmdEsci);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(32, 24, 32, 24);
  layout->setSpacing(16);
  layout->addWidget(new ui::Picture("imgLogo", QStringLiteral(":/pictures/chiave.svg"), QSize(330, 96)), 0,
                    Qt::AlignHCenter);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  ui::fixSizeWithinScreen(this, QSize(540, 380));
  ui::centreOnScreen(this);

  new ui::FocusFrames(this, kFramedFields);
  new ui::EnterOrder(this, kEnterOrder);
  // One slot serves the three fields, since the state of OK depends on all of them together.
  for (QLineEdit* field : {txtPasswordOld_, txtPasswordNew_, txtConferma_})
    connect(field, &QLineEdit::textChanged, this, &TfrmCambiaPassword::txtPasswordChange);
  connect(cmdOK_, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
  connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
  // Esc leaves the window as "Chiudi" does, from any of its fields.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdEsci, &QPushButton::click);
}

// Empties all three fields when the program shows the window, so no password from an earlier visit
// remains. A spontaneous event, such as restoring the minimised window, leaves the entries alone.
void TfrmCambiaPassword::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  txtPasswordOld_->clear();
  txtPasswordNew_->clear();
  txtConferma_->clear();
  txtPasswordOld_->setFocus();
}

// Also runs for the close() that follows a successful change. The event is ignored, so Qt does not
// close the window and the navigator makes the switch.
void TfrmCambiaPassword::closeEvent(QCloseEvent* event) {
  event->ignore();
  navigator_.show(ui::MainWindow::Login);
}

// Enables OK once each field holds more than blanks. Whether the two new entries agree is not
// tested here but when OK is pressed.
void TfrmCambiaPassword::txtPasswordChange() {
  const auto filled = [](const QLineEdit* field) { return !ui::trimmed(field->text()).isEmpty(); };
  cmdOK_->setEnabled(filled(txtPasswordOld_) && filled(txtPasswordNew_) && filled(txtConferma_));
}

// Turns the outcome of changeStoredPassword into what the user sees: an exception gives the
// failure message and keeps the window open, true gives the success message and closes it.
void TfrmCambiaPassword::cmdOKClick() {
  const auto failed = [this](const std::exception& failure) {
    ui::showAccessFailure(services_.messages, this, ui::MessageKind::Plain,
                          QString::fromUtf8(password_messages::kChangeError), failure);
  };
  bool changed = false;
  try {
    changed = changeStoredPassword();
  } catch (const IoError& failure) {
    return failed(failure);
  } catch (const crypt::DecodeError& failure) {
    return failed(failure);
  }
  // The reason has already been shown and the field to correct has the focus, so the window just
  // stays open.
  if (!changed) return;
  services_.messages.plain(this, QString::fromUtf8(password_messages::kChanged));
  close();
}

// The order matters: the old password is checked first, then the confirmation, and the write comes
// last, so a failed check leaves the store untouched. The confirmation ignores blanks at both
// ends: "abc " agrees with "abc", while "Abc" does not. Exceptions from the store are left to
// cmdOKClick.
bool TfrmCambiaPassword::changeStoredPassword() {
  const PasswordStore store(folder_);
  if (!matchesStored(store.read(), ui::toUtf8(txtPasswordOld_->text()))) {
    services_.messages.plain(this, QString::fromUtf8(password_messages::kOldWrong));
    // Only the old entry is cleared; the two new ones stay, so they need not be typed again.
    txtPasswordOld_->clear();
    txtPasswordOld_->setFocus();
    return false;
  }
  // The confirmation must repeat the new password exactly, letter case included.
  if (ui::trimmed(txtPasswordNew_->text()) != ui::trimmed(txtConferma_->text())) {
    services_.messages.plain(this, QString::fromUtf8(password_messages::kNotConfirmed));
    // The old password has passed its check and stays in its field. Emptying the other two also
    // disables OK until both are filled again.
    txtPasswordNew_->clear();
    txtConferma_->clear();
    txtPasswordNew_->setFocus();
    return false;
  }
  // A failed write raises an exception instead of returning, so true is reached only after the
  // write has gone through.
  store.write(storedForm(ui::toUtf8(txtPasswordNew_->text())));
  return true;
}

}  // namespace quarvesto
