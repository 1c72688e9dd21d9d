/*
 * Drives the whole program from one main window to the next and checks which one is visible after
 * each action. Two tables hold the expected route, one walked before the login and one after it.
 * Each step must begin at the window where the step before it ended, since a step first asserts
 * its starting window. The ways to end the program and the Italian formats and texts have tests of
 * their own, each on a newly built program.
 */
#include <QCoreApplication>
#include <QLocale>
#include <QSignalSpy>
#include <QWidget>

#include "app_fixture.hpp"
#include "ui/italian_locale.hpp"

namespace quarvesto::testing {
namespace {

using ui::MainWindow;

// One user action on the visible main window; a null control is its close box.
struct Step {
  MainWindow on;
  const char* control;
  MainWindow then;
};

// Ends at the login window, because logIn types into that window's field next.
constexpr Step kRoad[] = {
    {MainWindow::Login, "btnCambiaPassword", MainWindow::PasswordChange},
    {MainWindow::PasswordChange, "cmdEsci", MainWindow::Login},
    {MainWindow::Login, "btnCambiaPassword", MainWindow::PasswordChange},
    {MainWindow::PasswordChange, nullptr, MainWindow::Login},
};

// Leaving the note window leads to the launcher, not back to the year menu it was opened from.
constexpr Step kLoggedIn[] = {
    {MainWindow::Launcher, "btnApp02", MainWindow::YearMenu},
    {MainWindow::YearMenu, "btnApriPreventivi", MainWindow::Notes},
    {MainWindow::Notes, "cmdEsci", MainWindow::Launcher},
    {MainWindow::Launcher, "imgApp02", MainWindow::YearMenu},
    {MainWindow::YearMenu, nullptr, MainWindow::Launcher},
    {MainWindow::Launcher, "imgApp02", MainWindow::YearMenu},
    {MainWindow::YearMenu, "imgEsci", MainWindow::Launcher},
    {MainWindow::Launcher, "btnApp02", MainWindow::YearMenu},
    {MainWindow::YearMenu, "btnApriPreventivi", MainWindow::Notes},
    {MainWindow::Notes, nullptr, MainWindow::Launcher},
    {MainWindow::Launcher, "imgApp01", MainWindow::Employees},
    {MainWindow::Employees, "cmdEsci", MainWindow::Launcher},
    {MainWindow::Launcher, "btnApp01", MainWindow::Employees},
    {MainWindow::Employees, nullptr, MainWindow::Launcher},
};

class TransitionsTest : public AppTest {
 protected:
  void walk(const Step& step) {
    // A failed ASSERT returns from this method only: the step's action is skipped, but the
    // caller's loop goes on with the next step.
    ASSERT_EQ(visibleWindow(), step.on);
    if (step.control) {
      click(step.on, step.control);
    } else {
      window(step.on)->close();
    }
    EXPECT_EQ(visibleWindow(), step.then) << (step.control ? step.control : "close box");
  }
};

TEST_F(TransitionsTest, OnlyTheLoginWindowIsShownAtStart) {
  EXPECT_EQ(visibleWindow(), MainWindow::Login);
}

TEST_F(TransitionsTest, EachActionShowsOneMainWindowInPlaceOfAnother) {
  for (const Step& step : kRoad) walk(step);
  logIn(QString::fromLatin1(kPassword));
  // Without a login no later step could start, so the test stops here.
  ASSERT_EQ(visibleWindow(), MainWindow::Launcher);
  for (const Step& step : kLoggedIn) walk(step);
  EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(TransitionsTest, ProgramEndsFromTheLoginWindowOrTheLauncher) {
  const std::pair<MainWindow, const char*> kEnds[] = {
      {MainWindow::Login, "cmdEsci"},
      {MainWindow::Launcher, "imgEsci"},
      {MainWindow::Launcher, nullptr},
  };
  for (const auto& [from, control] : kEnds) {
    // The round before has hidden every main window, so the next starting window is shown
    // directly, without a login.
    app.show(from);
    // A new spy in each round counts only the signal of this round's action.
    QSignalSpy ended(&app, &Application::ended);
    if (control) {
      click(from, control);
    } else {
      window(from)->close();
    }
    EXPECT_EQ(ended.count(), 1) << (control ? control : "close box");
    EXPECT_TRUE(visibleWindows().empty());
  }
}

TEST_F(TransitionsTest, ProgramSpeaksItalian) {
  EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1.234,50");
  EXPECT_EQ(QLocale().toString(QDate(2024, 3, 9), ui::kDateFormat), "09/03/2024");
  // When no translation is found, translate returns the source text, so "Cancel" would come back.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").remove(u'&'), "Sì");
}

}  // namespace
}  // namespace quarvesto::testing
