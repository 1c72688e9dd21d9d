/*
 * Checks that Enter presses the button with the focus, once for each real press, in the main
 * windows and in plain dialogs. Keys are sent to whatever widget has the focus, so a window must
 * be active and the focus in place before a key is sent. The main window tests judge a press by
 * the window visible afterwards, while the dialog tests count clicks.
 */
#include "ui/enter_presses_button.hpp"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "app_fixture.hpp"
#include "gui.hpp"
#include "notes/note_window.hpp"

namespace quarvesto::testing {
namespace {

using ui::MainWindow;

// Sends a key to the focused control, as the keyboard does.
void pressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The presses the keyboard repeats while Enter is held down after its first press.
void repeatEnterOnFocus(int repeats) {
  for (int repeat = 0; repeat < repeats; ++repeat) {
    // The final true marks the event as an auto-repeat, which QTest::keyClick does not do. The
    // focus is looked up anew for each repeat, because a press may move it or close the window.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    if (QWidget* focus = QApplication::focusWidget()) QApplication::sendEvent(focus, &press);
  }
}

class EnterOnButtonTest : public AppTest {
 protected:
  // Waits for the window first, since a widget gets the application's focus only in an active
  // window. The ASSERT macros leave this helper alone, not the test that calls it.
  void focus(MainWindow which, const char* button) {
    ASSERT_TRUE(QTest::qWaitForWindowActive(window(which)));
    QWidget* control = find(window(which), button);
    ASSERT_NE(control, nullptr) << button;
    control->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), control) << button;
  }
};

TEST_F(EnterOnButtonTest, ReturnOrKeypadEnterPressesTheFocusedButtonOfAMainWindow) {
  struct Case {
    MainWindow on;
    const char* button;
    MainWindow opens;
  };
  // Each case shows its own starting window, yet the order also follows a real path: login,
  // password change, back to login, launcher, year menu.
  const Case kCases[] = {
      {MainWindow::Login, "btnCambiaPassword", MainWindow::PasswordChange},
      {MainWindow::PasswordChange, "cmdEsci", MainWindow::Login},
      {MainWindow::Login, "cmdOK", MainWindow::Launcher},
      {MainWindow::Launcher, "btnApp02", MainWindow::YearMenu},
  };
  // Keypad Enter arrives with KeypadModifier set, so that modifier must not be taken for a
  // combination such as Ctrl+Enter.
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)}, {Qt::Key_Enter, Qt::KeypadModifier}}) {
    for (const Case& each : kCases) {
      app.show(each.on);
      if (each.on == MainWindow::Login) type(find(window(each.on), "txtPassword"), QString::fromLatin1(kPassword));
      focus(each.on, each.button);
      pressOnFocus(key, modifiers);
      EXPECT_EQ(visibleWindow(), each.opens) << each.button << " key " << key;
    }
  }
}

TEST_F(EnterOnButtonTest, EnterWithAnotherModifierPressesNothing) {
  for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
    focus(MainWindow::Login, "btnCambiaPassword");
    pressOnFocus(Qt::Key_Return, modifier);
    // The same button opens the password change on a plain Enter, so still seeing the login window
    // means that it was not pressed.
    EXPECT_EQ(visibleWindow(), MainWindow::Login) << modifier;
  }
}

TEST_F(EnterOnButtonTest, EnterHeldOnLeavingTheLoginWindowPressesNothingInTheLauncher) {
  type(find(window(MainWindow::Login), "txtPassword"), QString::fromLatin1(kPassword));
  pressOnFocus(Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window(MainWindow::Launcher)));
  // Without a button in focus the repeats would have nothing to press, and the test would pass
  // without proving anything.
  ASSERT_NE(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr);
  repeatEnterOnFocus(3);
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
}

TEST_F(EnterOnButtonTest, EnterInTheYearMovesToApriAndEnterAgainOpensTheNoteWindow) {
  logIn(QString::fromLatin1(kPassword));
  click(MainWindow::Launcher, "btnApp02");
  auto* year = find<QLineEdit>(window(MainWindow::YearMenu), "txtAnnoPreventivi");
  ASSERT_EQ(QApplication::focusWidget(), year);
  year->setText(QStringLiteral("2022"));
  // The first Enter is spent on moving the focus: the year stays and no window opens. Only the
  // second, now on the button, opens the archive of 2022.
  pressOnFocus(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), find(window(MainWindow::YearMenu), "btnApriPreventivi"));
  EXPECT_EQ(year->text(), "2022");
  EXPECT_EQ(visibleWindow(), MainWindow::YearMenu);
  pressOnFocus(Qt::Key_Return);
  EXPECT_EQ(visibleWindow(), MainWindow::Notes);
  EXPECT_TRUE(static_cast<TfrmNoteSpese*>(window(MainWindow::Notes))->archiveFile().filename() == "2022.nsd");
}

// A shown dialog with a text field, a default button "OK" and another button,
// counting the presses of each button.
struct DialogWithDefault {
  explicit DialogWithDefault(bool autoDefault) {
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(field);
    layout->addWidget(ok);
    layout->addWidget(other);
    // Set on both buttons because Qt turns autoDefault on for buttons in a dialog. With it a
    // button answers Enter by itself; without it the key can pass on to the dialog, which presses
    // its default button.
    ok->setAutoDefault(autoDefault);
    other->setAutoDefault(autoDefault);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, [this] { ++okPresses; });
    QObject::connect(other, &QPushButton::clicked, [this] { ++otherPresses; });
    EXPECT_TRUE(showActive(&dialog));
  }

  // Declared first because it is the parent of the widgets below: it must exist before them, and
  // it deletes them.
  QDialog dialog;
  QLineEdit* field = new QLineEdit(&dialog);
  QPushButton* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  QPushButton* other = new QPushButton(QStringLiteral("Altro"), &dialog);
  int okPresses = 0;
  int otherPresses = 0;
};

class EnterInDialogTest : public ::testing::Test {
 protected:
  // Lives as long as each test, so it is in place before a dialog is shown and until that dialog
  // is gone.
  ui::EnterPressesFocusedButton enter{nullptr};
};

TEST_F(EnterInDialogTest, TheFocusedButtonIsPressedExactlyOnce) {
  struct Case {
    bool focusOnOk;
    bool autoDefault;
    int okPresses;
    int otherPresses;
  };
  // The last row is where Qt alone would go wrong: with the focus on "Altro" and autoDefault off,
  // the dialog would press OK, giving 1 and 0 instead of 0 and 1. The rows with autoDefault on
  // guard against a double press, as Qt already presses the button there.
  const Case kCases[] = {
      {true, true, 1, 0},
      {true, false, 1, 0},
      {false, true, 0, 1},
      {false, false, 0, 1},
  };
  for (const Case& each : kCases) {
    DialogWithDefault dialog(each.autoDefault);
    (each.focusOnOk ? dialog.ok : dialog.other)->setFocus();
    pressOnFocus(Qt::Key_Return);
    EXPECT_EQ(dialog.okPresses, each.okPresses)
        << "focus on OK " << each.focusOnOk << ", autoDefault " << each.autoDefault;
    EXPECT_EQ(dialog.otherPresses, each.otherPresses)
        << "focus on OK " << each.focusOnOk << ", autoDefault " << each.autoDefault;
  }
}

TEST_F(EnterInDialogTest, EnterHeldOnAButtonPressesItOnce) {
  DialogWithDefault dialog(true);
  dialog.ok->setFocus();
  pressOnFocus(Qt::Key_Return);
  // Four key presses in all, one real and three repeated, must add up to a single click.
  repeatEnterOnFocus(3);
  EXPECT_EQ(dialog.okPresses, 1);
}

// A text field is no button, so Enter there has to keep its usual meaning in a dialog and reach
// the default button, without altering the text.
TEST_F(EnterInDialogTest, EnterInATextFieldStillPressesTheDefaultButtonOnce) {
  DialogWithDefault dialog(true);
  dialog.field->setFocus();
  type(dialog.field, QStringLiteral("abc"));
  pressOnFocus(Qt::Key_Return);
  EXPECT_EQ(dialog.okPresses, 1);
  EXPECT_EQ(dialog.otherPresses, 0);
  EXPECT_EQ(dialog.field->text(), "abc");
}

}  // namespace
}  // namespace quarvesto::testing
