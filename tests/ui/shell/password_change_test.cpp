/*
 * Checks the window that changes the password: when OK can be pressed, how Enter and Esc behave,
 * what a change writes to the store, and what stays untouched when it fails. The fixture opens the
 * window from the login window and keeps the store's first bytes for comparison. changeTo fills
 * the three fields and presses OK: an accepted change stores the password and returns to the login
 * window, while a refused one leaves this window open with a message. Several tests then log in,
 * to prove which password counts afterwards.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/login/messages.hpp"
#include "app_fixture.hpp"
#include "core/ini_file.hpp"
#include "gui.hpp"

namespace quarvesto::testing {
namespace {

using ui::MainWindow;
namespace texts = password_messages;

class PasswordChangeTest : public AppTest {
 protected:
  PasswordChangeTest() {
    click(MainWindow::Login, "btnCambiaPassword");
    change = window(MainWindow::PasswordChange);
    old = find<QLineEdit>(change, "txtPasswordOld");
    fresh = find<QLineEdit>(change, "txtPasswordNew");
    confirmation = find<QLineEdit>(change, "txtConferma");
    cmdOK = find<QPushButton>(change, "cmdOK");
    // Taken before a test changes anything, as the reference for changes that must leave the file
    // alone, byte for byte.
    storedBytes = readBytes(folder.passwordStore());
  }

  void fill(const QString& oldText, const QString& newText, const QString& confirmText) {
    // The first element spells out std::pair so that the type of the list can be deduced; the
    // other two are converted to it.
    for (auto [field, text] : {std::pair{old, oldText}, {fresh, newText}, {confirmation, confirmText}}) {
      // An empty text types nothing, so without the clear the field would keep its earlier entry.
      field->clear();
      type(field, text);
    }
  }

  void changeTo(const QString& oldText, const QString& newText, const QString& confirmText) {
    fill(oldText, newText, confirmText);
    // Presses the button with the mouse, because Enter in this window only moves between the
    // fields.
    click(MainWindow::PasswordChange, "cmdOK");
  }

  // Back at the login window with an empty field in focus.
  void expectLoginShown() {
    EXPECT_EQ(visibleWindow(), MainWindow::Login);
    auto* txtPassword = find<QLineEdit>(window(MainWindow::Login), "txtPassword");
    EXPECT_EQ(txtPassword->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), txtPassword);
  }

  QWidget* change;
  QLineEdit* old;
  QLineEdit* fresh;
  QLineEdit* confirmation;
  QPushButton* cmdOK;
  std::string storedBytes;
};

TEST_F(PasswordChangeTest, OpensEmptyWithTheFocusOnTheOldPassword) {
  // Leaves text in all three fields before going away, so that anything kept from the first
  // opening shows up in the second.
  fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
  click(MainWindow::PasswordChange, "cmdEsci");
  click(MainWindow::Login, "btnCambiaPassword");
  ASSERT_EQ(visibleWindow(), MainWindow::PasswordChange);
  // These pointers date from the first opening: the test relies on the window being kept and
  // emptied, not built anew.
  for (QLineEdit* field : {old, fresh, confirmation}) {
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
  }
  EXPECT_EQ(QApplication::focusWidget(), old);
  EXPECT_FALSE(cmdOK->isEnabled());
}

TEST_F(PasswordChangeTest, OkIsEnabledOnlyWhenNoFieldIsBlank) {
  // The three disabled rows have the blank in a different field each time: nothing in the old
  // password, one blank in the new one, two in the confirmation. Blanks beside a letter do no
  // harm, as in " a" and "b ".
  const std::tuple<const char*, const char*, const char*, bool> kEntries[] = {
      {"a", "b", "c", true},   {"", "b", "c", false},   {"a", " ", "c", false},
      {"a", "b", "  ", false}, {" a", "b ", "c", true},
  };
  for (const auto& [oldText, newText, confirmText, enabled] : kEntries) {
    fill(QString::fromUtf8(oldText), QString::fromUtf8(newText), QString::fromUtf8(confirmText));
    EXPECT_EQ(cmdOK->isEnabled(), enabled) << oldText << '/' << newText << '/' << confirmText;
  }
}

TEST_F(PasswordChangeTest, EnterRunsRoundTheThreeFieldsWithTheirFrames) {
  fill(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
  old->setFocus();
  for (QLineEdit* next : {fresh, confirmation, old, fresh}) {
    // The key goes to whichever field has the focus, so each step starts where the one before
    // ended. Starting from the old password, the fourth press is past the full round and lands on
    // the new password again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  // The focus ended on the new password, so only its frame may be visible.
  EXPECT_TRUE(find(change, "effPasswordNew")->isVisible());
  EXPECT_FALSE(find(change, "effPasswordOld")->isVisible());
  EXPECT_FALSE(find(change, "effConferma")->isVisible());
  // Enter did not press OK although all fields are filled: that would have refused "a" as the old
  // password with a message.
  EXPECT_EQ(visibleWindow(), MainWindow::PasswordChange);
  EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(PasswordChangeTest, StoresTheNewPasswordUpperCasedAndTrimmed) {
  // The confirmation may differ from the new password by the blanks around it.
  changeTo(QStringLiteral(" quarvesto"), QStringLiteral("Nuova1 "), QStringLiteral("Nuova1"));
  EXPECT_EQ(services.messages.shown, (std::vector{plain(texts::kChanged)}));
  // "Nuova1 " loses the blank at its end and is folded to capitals before it is stored.
  EXPECT_EQ(store().read(), "NUOVA1");
  expectLoginShown();

  // The old password must stop working; its refusal leaves the login window in place for the new
  // one.
  logIn(QStringLiteral("quarvesto"));
  EXPECT_EQ(visibleWindow(), MainWindow::Login);
  logIn(QStringLiteral("nuova1"));
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
}

TEST_F(PasswordChangeTest, WrongOldPasswordIsRefused) {
  changeTo(QStringLiteral("quarvest"), QStringLiteral("nuova"), QStringLiteral("nuova"));
  EXPECT_EQ(services.messages.shown, (std::vector{plain(texts::kOldWrong)}));
  // Only the field at fault is emptied and takes the focus; the new password and its confirmation
  // need not be typed again.
  EXPECT_EQ(old->text(), "");
  EXPECT_EQ(fresh->text(), "nuova");
  EXPECT_EQ(confirmation->text(), "nuova");
  EXPECT_EQ(QApplication::focusWidget(), old);
  EXPECT_EQ(visibleWindow(), MainWindow::PasswordChange);
  EXPECT_EQ(readBytes(folder.passwordStore()), storedBytes);
}

TEST_F(PasswordChangeTest, ConfirmationMustRepeatTheLetterCase) {
  // The two entries are compared in the case they were typed, so they differ here although both
  // would be stored as "NUOVA".
  changeTo(QStringLiteral("quarvesto"), QStringLiteral("nuova"), QStringLiteral("Nuova"));
  EXPECT_EQ(services.messages.shown, (std::vector{plain(texts::kNotConfirmed)}));
  // The old password was right and stays, while both entries of the new one are emptied, since
  // either could hold the mistake.
  EXPECT_EQ(old->text(), "quarvesto");
  EXPECT_EQ(fresh->text(), "");
  EXPECT_EQ(confirmation->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), fresh);
  EXPECT_EQ(visibleWindow(), MainWindow::PasswordChange);
  EXPECT_EQ(readBytes(folder.passwordStore()), storedBytes);
}

TEST_F(PasswordChangeTest, StoreWithoutAPasswordGivesTheChangeErrorAndIsNotMade) {
  std::filesystem::remove(folder.passwordStore());
  changeTo(QStringLiteral("quarvesto"), QStringLiteral("nuova"), QStringLiteral("nuova"));
  EXPECT_EQ(withoutFileLine(services.messages.shown, folder.passwordStore()),
            (std::vector{plain(texts::kChangeError)}));
  // A failed change writes nothing: a missing file stays missing, and below, a key without a value
  // stays as it was.
  EXPECT_FALSE(std::filesystem::exists(folder.passwordStore()));
  services.messages.shown.clear();
  writeBytes(folder.passwordStore(), "[Accesso]\nValore=\n");
  changeTo(QStringLiteral("quarvesto"), QStringLiteral("nuova"), QStringLiteral("nuova"));
  EXPECT_EQ(withoutFileLine(services.messages.shown, folder.passwordStore()),
            (std::vector{plain(texts::kChangeError)}));
  EXPECT_EQ(readBytes(folder.passwordStore()), "[Accesso]\nValore=\n");
}

TEST_F(PasswordChangeTest, DamagedStoreGivesTheChangeErrorAndStaysAsItWas) {
  const std::string damaged = "[Accesso]\nValore=Q1W2\n";
  writeBytes(folder.passwordStore(), damaged);
  changeTo(QStringLiteral("quarvesto"), QStringLiteral("nuova"), QStringLiteral("nuova"));
  EXPECT_EQ(services.messages.shown, (std::vector{plain(texts::kChangeError)}));
  EXPECT_EQ(visibleWindow(), MainWindow::PasswordChange);
  EXPECT_EQ(readBytes(folder.passwordStore()), damaged);
}

TEST_F(PasswordChangeTest, StoreThatCannotBeWrittenKeepsTheOldPassword) {
  // The file and the program's root folder are locked in turn; either lock alone has to be enough
  // to stop the change.
  for (const std::filesystem::path& locked : {folder.passwordStore(), folder.root()}) {
    services.messages.shown.clear();
    ReadOnly guard(locked);
    QUARVESTO_REQUIRE_READ_ONLY(guard);
    changeTo(QStringLiteral("quarvesto"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    EXPECT_EQ(withoutFileLine(services.messages.shown, folder.passwordStore()),
              (std::vector{plain(texts::kChangeError)}))
        << locked;
    EXPECT_EQ(visibleWindow(), MainWindow::PasswordChange);
    EXPECT_EQ(readBytes(folder.passwordStore()), storedBytes);
  }
  // Logs in at the end to show that the old password still opens the program, besides the bytes
  // being the same.
  click(MainWindow::PasswordChange, "cmdEsci");
  logIn(QStringLiteral("quarvesto"));
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
}

// "Chiudi", and Esc from any field, leave the stored password as it was.
TEST_F(PasswordChangeTest, ChiudiOrEscLeavesTheStoredPasswordAsItWas) {
  const std::function<void()> kLeavings[] = {
      [this] { click(MainWindow::PasswordChange, "cmdEsci"); },
      [this] { QTest::keyClick(confirmation, Qt::Key_Escape); },
  };
  for (const auto& leave : kLeavings) {
    // The first round finds the window open from the fixture; the second has to open it again,
    // because the first way out led to the login window.
    if (visibleWindow() != MainWindow::PasswordChange) click(MainWindow::Login, "btnCambiaPassword");
    ASSERT_EQ(visibleWindow(), MainWindow::PasswordChange);
    // OK would accept these entries, so an unchanged store proves that leaving saves nothing.
    fill(QStringLiteral("quarvesto"), QStringLiteral("nuova"), QStringLiteral("nuova"));
    leave();
    // expectLoginShown looks at the focus widget, which is settled only once the login window is
    // active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window(MainWindow::Login)));
    expectLoginShown();
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(readBytes(folder.passwordStore()), storedBytes);
  }
}

// The store keeps one byte per character: the euro sign is stored as its low
// byte, and the typed password is compared folded the same way, so the user
// can still log in with it.
TEST_F(PasswordChangeTest, PasswordWithTheEuroSignStillOpensTheProgram) {
  changeTo(QStringLiteral("quarvesto"), QStringLiteral("€uro"), QStringLiteral("€uro"));
  EXPECT_EQ(services.messages.shown, (std::vector{plain(texts::kChanged)}));
  // The euro sign is U+20AC and its low byte is AC, so it reads back as U+00AC, followed by "uro"
  // in capitals.
  EXPECT_EQ(store().read(), "\u00ACURO");
  // The file spends two characters on each byte, which makes eight for the four characters of the
  // password.
  EXPECT_EQ(IniFile(folder.passwordStore()).read(PasswordStore::kSection, PasswordStore::kKey).size(), 8u);

  logIn(QStringLiteral("€uro"));
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);

  app.show(MainWindow::Login);
  // The folded sign still counts as a character of its own: an "e" in its place is refused.
  logIn(QStringLiteral("euro"));
  EXPECT_EQ(visibleWindow(), MainWindow::Login);
}

}  // namespace
}  // namespace quarvesto::testing
