/*
 * Starts the program for each test and offers the actions the tests share. A click waits until the
 * window it leads to is active, so the next action can follow at once.
 */
#include "app_fixture.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui.hpp"

namespace quarvesto::testing {

namespace {

// A main window missing from this list would never count as visible.
constexpr ui::MainWindow kAll[] = {ui::MainWindow::Login,    ui::MainWindow::Launcher, ui::MainWindow::PasswordChange,
                                   ui::MainWindow::YearMenu, ui::MainWindow::Notes,    ui::MainWindow::Employees};

}  // namespace

AppTest::AppTest() {
  // Written before the start, so that the login finds a password.
  store().write(kPassword);
  app.start();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window(ui::MainWindow::Login)));
}

std::vector<ui::MainWindow> AppTest::visibleWindows() {
  std::vector<ui::MainWindow> visible;
  for (ui::MainWindow each : kAll) {
    if (window(each)->isVisible()) visible.push_back(each);
  }
  return visible;
}

ui::MainWindow AppTest::visibleWindow() {
  const auto visible = visibleWindows();
  EXPECT_EQ(visible.size(), 1u);
  // With no window visible the failure is already recorded; Login is only a value to return.
  return visible.empty() ? ui::MainWindow::Login : visible.front();
}

void AppTest::logIn(const QString& password) {
  auto* field = find<QLineEdit>(window(ui::MainWindow::Login), "txtPassword");
  field->clear();
  type(field, password);
  click(ui::MainWindow::Login, "cmdOK");
}

void AppTest::click(ui::MainWindow which, const char* control) {
  QWidget* target = find(window(which), control);
  ASSERT_NE(target, nullptr) << control;
  ASSERT_TRUE(target->isVisible()) << control;
  QTest::mouseClick(target, Qt::LeftButton);
  const auto visible = visibleWindows();
  // A click may end the program and leave no window to wait for.
  if (visible.size() == 1) {
    EXPECT_TRUE(QTest::qWaitForWindowActive(window(visible.front())));
  }
}

ShownMessage plain(const char* text) {
  return {ui::MessageKind::Plain, QString::fromUtf8(text)};
}

}  // namespace quarvesto::testing
