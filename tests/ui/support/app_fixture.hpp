#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/application.hpp"
#include "core/password_store.hpp"
#include "support/temp_folder.hpp"
#include "test_services.hpp"

class QLineEdit;

namespace quarvesto::testing {

// The whole program on a fresh temporary program folder whose password store
// holds QUARVESTO, started at the login window.
class AppTest : public ::testing::Test {
 protected:
  static constexpr const char* kPassword = "QUARVESTO";

  AppTest();

  QWidget* window(ui::MainWindow which) { return app.window(which); }
  std::vector<ui::MainWindow> visibleWindows();
  // The one visible main window; fails the test when there is not exactly one.
  ui::MainWindow visibleWindow();
  PasswordStore store() const { return PasswordStore(folder); }

  // Types into the login field and presses OK.
  void logIn(const QString& password);
  void click(ui::MainWindow which, const char* control);

  TempFolder temp;
  ProgramFolder folder{temp.path()};
  TestServices services;
  Application app{folder, services.services()};
};

// Messages of the login and password change windows, all plain boxes.
ShownMessage plain(const char* text);

}  // namespace quarvesto::testing
