/*
 * Asks for the password and opens the launcher when it matches the stored one. The store is read
 * again at each attempt, so a password changed in the meantime counts at once. The OK button and
 * Enter in the field lead to the same check, and both want a text that is not blank. Closing the
 * window ends the application, so moving to another window goes through the navigator and not
 * through close().
 */
#include "app/login/login_window.hpp"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/login/login_look.hpp"
#include "app/login/messages.hpp"
#include "core/crypt.hpp"
#include "core/io_error.hpp"
#include "core/password_rules.hpp"
#include "core/password_store.hpp"
#include "ui/access_failure.hpp"
#include "ui/fields/focus_frames.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/picture.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

constexpr const char* kFramedFields[] = {"txtPassword"};

}  // namespace

TfrmPassword::TfrmPassword(const ProgramFolder& folder, const ui::UiServices& services, ui::Navigator& navigator)
    : QWidget(nullptr, ui::kTitleOnlyWindow),
      folder_(folder),
      services_(services),
      navigator_(navigator),
      txtPassword_(login_look::passwordField("txtPassword", QStringLiteral("Password"))),
      cmdOK_(login_look::button("cmdOK", "OK")) {
  setObjectName("TfrmPassword");
  setWindowTitle(QStringLiteral(" Quarvesto - Accesso al programma"));
  ui::paintGradientBackground(this);
  // Needed here because the field starts empty: clearing an empty field emits no textChanged, so
  // showEvent alone would not disable the button.
  cmdOK_->setEnabled(false);
  auto* btnCambiaPassword = login_look::button("btnCambiaPassword", "Cambia password");
  auto* cmdEsci = login_look::button("cmdEsci", "Esci");

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdOK_);
  buttons->addWidget(btnCambiaPassword);
  buttons->addStretch();
  buttons->addWidget(cmdEsci);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(32, 24, 32, 24);
  layout->setSpacing(14);
  auto* logo = new ui::Picture("imgLogo", QStringLiteral(":/pictures/logo.svg"), QSize(330, 110));
  logo->setAccessibleName(QStringLiteral("Quarvesto, dipendenti e note spese"));
  layout->addWidget(logo, 0, Qt::AlignHCenter);
  layout->addWidget(login_look::caption("lblRigo05", "Immetti la password e premi OK."));
  layout->addWidget(txtPassword_);
  layout->addSpacing(6);
  layout->addLayout(buttons);
  ui::fixSizeWithinScreen(this, QSize(460, 340));
  ui::centreOnScreen(this);

  new ui::FocusFrames(this, kFramedFields);
  connect(txtPassword_, &QLineEdit::textChanged, this, &TfrmPassword::txtPasswordChange);
  connect(txtPassword_, &QLineEdit::returnPressed, this, &TfrmPassword::txtPasswordEnter);
  connect(cmdOK_, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
  connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
  connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
}

// Empties the field when the program shows the window, so a password typed earlier is not left in
// it; textChanged then disables OK as well. Restoring a minimised window is spontaneous and keeps
// what was typed.
void TfrmPassword::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  txtPassword_->clear();
  txtPassword_->setFocus();
}

// "Esci", or the window closed in any other way: the program ends.
void TfrmPassword::closeEvent(QCloseEvent* event) {
  event->ignore();
  navigator_.endApplication();
}

// Blanks alone do not count as an entry: three spaces leave OK disabled.
void TfrmPassword::txtPasswordChange() {
  cmdOK_->setEnabled(!ui::trimmed(txtPassword_->text()).isEmpty());
}

// Enter in the field does not pass through the button, so its disabled state would not stop it;
// the blank test is repeated here.
void TfrmPassword::txtPasswordEnter() {
  if (!ui::trimmed(txtPassword_->text()).isEmpty()) cmdOKClick();
}

// Ends in one of three ways: a message when the store cannot be read or decoded, a message and an
// empty field when the password is wrong, or the launcher.
void TfrmPassword::cmdOKClick() {
  const auto unreadable = [this](const std::exception& failure) {
    ui::showAccessFailure(services_.messages, this, ui::MessageKind::Plain,
                          QString::fromUtf8(password_messages::kReadError), failure);
  };
  // Declared outside the try block because the comparison below needs it. Only IoError and
  // DecodeError are turned into the message; another exception type would pass through.
  std::string stored;
  try {
    stored = PasswordStore(folder_).read();
  } catch (const IoError& failure) {
    return unreadable(failure);
  } catch (const crypt::DecodeError& failure) {
    return unreadable(failure);
  }
  if (!matchesStored(stored, ui::toUtf8(txtPassword_->text()))) {
    services_.messages.plain(this, QString::fromUtf8(password_messages::kWrong));
    txtPassword_->clear();
    txtPassword_->setFocus();
    return;
  }
  navigator_.show(ui::MainWindow::Launcher);
}

void TfrmPassword::btnCambiaPasswordClick() {
  navigator_.show(ui::MainWindow::PasswordChange);
}

}  // namespace quarvesto
