/*
 * Checks that the login, password change, information, credits and help windows have a title bar
 * without menu or buttons and a fixed size. Each one is opened as the user would open it and
 * passed to expectTitleOnly, which reads the flags and size limits set on the window, not what the
 * desktop draws.
 */
#include <QTest>

#include "app_fixture.hpp"
#include "gui.hpp"

namespace quarvesto::testing {
namespace {

using ui::MainWindow;

// Each of these flags asks for something besides the title, and a single one of them is enough to
// fail the check.
constexpr Qt::WindowFlags kBoxes = Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint |
                                   Qt::WindowContextHelpButtonHint;

// The frame asks for the title and nothing else, and the size cannot change.
void expectTitleOnly(const QWidget* window, Qt::WindowType type) {
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_EQ(window->windowType(), type) << qPrintable(window->objectName());
  // CustomizeWindowHint turns off the default title bar hints, so that only those set explicitly
  // count.
  EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint)) << qPrintable(window->objectName());
  EXPECT_FALSE(flags & kBoxes) << qPrintable(window->objectName());
  // With equal smallest and largest sizes there is nothing left to resize.
  EXPECT_EQ(window->minimumSize(), window->maximumSize()) << qPrintable(window->objectName());
}

class TitleOnlyTest : public AppTest {};

TEST_F(TitleOnlyTest, LoginAndPasswordChangeWindowsShowOnlyTheirTitle) {
  expectTitleOnly(window(MainWindow::Login), Qt::Window);
  click(MainWindow::Login, "btnCambiaPassword");
  expectTitleOnly(window(MainWindow::PasswordChange), Qt::Window);
}

TEST_F(TitleOnlyTest, InformationCreditsAndHelpShowOnlyTheirTitle) {
  logIn(QString::fromLatin1(kPassword));
  for (const char* picture : {"imgInfo", "imgCrediti", "imgGuida"}) {
    const QString name =
        onNextModal([&] { QTest::mouseClick(find(window(MainWindow::Launcher), picture), Qt::LeftButton); },
                    [](QWidget* modal) {
                      expectTitleOnly(modal, Qt::Dialog);
                      modal->close();
                    });
    // An empty name means that no modal window came up, in which case the checks in the callback
    // did not run either.
    EXPECT_FALSE(name.isEmpty()) << picture << " opens no window";
  }
}

}  // namespace
}  // namespace quarvesto::testing
