/*
 * Checks the login window: when OK can be pressed, which entries match the stored password, and
 * what happens when the store is missing, empty or damaged. The tests type an entry, then look at
 * the window shown, the messages recorded in services.messages.shown, and the state of the field
 * and the button. The store is read again for each login, so a test can change it while the window
 * is already open. A wrong password and a store that cannot be read give different messages.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "app/login/messages.hpp"
#include "app_fixture.hpp"
#include "gui.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto::testing {
namespace {

using ui::MainWindow;
namespace texts = password_messages;

class LoginTest : public AppTest {
 protected:
  // Members are initialised in the order of their declaration, so `login` has to stay the first of
  // the three: the other two are looked up in it.
  LoginTest()
      : login(window(MainWindow::Login)),
        txtPassword(find<QLineEdit>(login, "txtPassword")),
        cmdOK(find<QPushButton>(login, "cmdOK")) {}

  QWidget* login;
  QLineEdit* txtPassword;
  QPushButton* cmdOK;
};

TEST_F(LoginTest, StartsWithTheFocusInAnEmptyFieldAndOkDisabled) {
  EXPECT_EQ(txtPassword->text(), "");
  EXPECT_EQ(txtPassword->echoMode(), QLineEdit::Password);
  EXPECT_EQ(QApplication::focusWidget(), txtPassword);
  EXPECT_FALSE(cmdOK->isEnabled());
  EXPECT_TRUE(find(login, "effPassword")->isVisible());
}

TEST_F(LoginTest, OkIsEnabledOnlyForAnEntryThatIsNotBlank) {
  // The empty entry comes after one that enables OK, so the last round also shows that clearing
  // the field disables the button again.
  const std::pair<const char*, bool> kEntries[] = {
      {" ", false}, {"   ", false}, {" a", true}, {"a ", true}, {"", false}};
  for (const auto& [entry, enabled] : kEntries) {
    txtPassword->clear();
    type(txtPassword, QString::fromUtf8(entry));
    EXPECT_EQ(cmdOK->isEnabled(), enabled) << '"' << entry << '"';
  }
  // A Tab key press would move the focus instead of entering a character, so the tab is set
  // directly; it counts as blank.
  txtPassword->setText(QStringLiteral("\t"));
  EXPECT_FALSE(cmdOK->isEnabled());
}

TEST_F(LoginTest, StoredPasswordOpensTheLauncherWhateverTheCaseOfAzAndTheBlanksAround) {
  for (const char* typed : {"QUARVESTO", "quarvesto", "QuarVesto", "  quarvesto  "}) {
    // The login of the round before left the launcher shown, so each round goes back first.
    app.show(MainWindow::Login);
    logIn(QString::fromUtf8(typed));
    EXPECT_EQ(visibleWindow(), MainWindow::Launcher) << typed;
  }
  EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(LoginTest, EnterPressesOkOnlyWhenTheFieldIsNotBlank) {
  type(txtPassword, QStringLiteral("   "));
  // On a blank field Enter does nothing at all: the window stays and not even the message for a
  // wrong password appears.
  QTest::keyClick(txtPassword, Qt::Key_Return);
  EXPECT_EQ(visibleWindow(), MainWindow::Login);
  EXPECT_TRUE(services.messages.shown.empty());
  type(txtPassword, QStringLiteral("quarvesto"));
  QTest::keyClick(txtPassword, Qt::Key_Return);
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
}

TEST_F(LoginTest, WrongPasswordIsRefusedAndTheFieldEmptied) {
  // One letter short of the stored password, which shows that the beginning alone does not match.
  logIn(QStringLiteral("quarvest"));
  EXPECT_EQ(services.messages.shown, (std::vector{plain(texts::kWrong)}));
  EXPECT_EQ(visibleWindow(), MainWindow::Login);
  EXPECT_EQ(txtPassword->text(), "");
  EXPECT_FALSE(cmdOK->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), txtPassword);
  logIn(QStringLiteral("quarvesto"));
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
}

TEST_F(LoginTest, AccentedLettersMustBeTypedInTheirStoredCase) {
  // Only a to z are folded to capitals. "caffè" becomes "CAFFè" and is refused, while "caffÈ"
  // becomes "CAFFÈ" and matches.
  store().write("CAFFÈ");
  logIn(QStringLiteral("caffè"));
  EXPECT_EQ(services.messages.shown, (std::vector{plain(texts::kWrong)}));
  logIn(QStringLiteral("caffÈ"));
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
}

// No typed password can match a store that holds none: that is a store to mend, not a wrong password.
TEST_F(LoginTest, StoreWithoutAPasswordGivesTheReadError) {
  using namespace std::string_literals;
  for (const std::optional<std::string>& content :
       {std::optional<std::string>(), std::optional(""s), std::optional("[Accesso]\n"s),
        std::optional("[Accesso]\nValore=\n"s), std::optional("[Altro]\nValore=3F9A\n"s)}) {
    // An entry without content stands for a store with no file at all. The others are an empty
    // file, a section without the key, a key without a value, and a value under another section.
    if (content)
      writeBytes(folder.passwordStore(), *content);
    else
      std::filesystem::remove(folder.passwordStore());
    // Cleared in each round, so that the comparison sees the message of this login alone.
    services.messages.shown.clear();
    logIn(QStringLiteral("quarvesto"));
    EXPECT_EQ(withoutFileLine(services.messages.shown, folder.passwordStore()), (std::vector{plain(texts::kReadError)}))
        << content.value_or("(no file)");
    EXPECT_EQ(visibleWindow(), MainWindow::Login);
  }
}

TEST_F(LoginTest, DamagedStoreGivesTheReadErrorAndTheWindowStaysAsItIs) {
  using namespace std::string_literals;
  // Damaged values, then stores that are no settings file at all: binary bytes, UTF-16 text.
  for (const std::string& content :
       {"[Accesso]\nValore=3F9GZZ\n"s, "[Accesso]\nValore=Q1\n"s, "[Accesso]\nValore=3F 9A\n"s,
        "\x7F"
        "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0"s,
        "\xFF\xFE[\0A\0]\0"s}) {
    // The contents are std::string literals that carry their own length, so the zero bytes in the
    // last two reach the file instead of ending the text.
    writeBytes(folder.passwordStore(), content);
    services.messages.shown.clear();
    logIn(QStringLiteral("quarvesto"));
    EXPECT_EQ(withoutFileLine(services.messages.shown, folder.passwordStore()), (std::vector{plain(texts::kReadError)}))
        << content;
    EXPECT_EQ(visibleWindow(), MainWindow::Login);
    // Unlike after a wrong password, the entry stays and OK remains enabled, so the user can try
    // again without retyping it.
    EXPECT_EQ(txtPassword->text(), "quarvesto");
    EXPECT_TRUE(cmdOK->isEnabled());
  }
}

}  // namespace
}  // namespace quarvesto::testing
