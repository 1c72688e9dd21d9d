// Saves a picture of each window of the program for a person to look at:
//   ui_snapshots FOLDER
#include <QApplication>
#include <QTest>

#include "app/application.hpp"
#include "app/help/informative_window.hpp"
#include "core/password_store.hpp"
#include "support/temp_folder.hpp"
#include "test_services.hpp"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  quarvesto::testing::TempFolder temp;
  const quarvesto::ProgramFolder folder(temp.path());
  quarvesto::PasswordStore(folder).write("QUARVESTO");
  quarvesto::testing::TestServices services;
  quarvesto::Application application(folder, services.services());

  using quarvesto::ui::MainWindow;
  const std::pair<MainWindow, const char*> kShots[] = {
      {MainWindow::Login, "shot-login.png"},
      {MainWindow::PasswordChange, "shot-password-change.png"},
      {MainWindow::Launcher, "shot-launcher.png"},
      {MainWindow::YearMenu, "shot-year-menu.png"},
  };
  for (const auto& [which, file] : kShots) {
    application.show(which);
    QWidget* window = application.window(which);
    if (!QTest::qWaitForWindowExposed(window)) return 1;
    if (!window->grab().save(out + u'/' + QString::fromLatin1(file))) return 1;
  }
  quarvesto::TfrmInfo info(application.window(MainWindow::YearMenu));
  quarvesto::TfrmSplash credits(application.window(MainWindow::YearMenu));
  for (const auto& [dialog, file] :
       {std::pair<QWidget*, const char*>{&info, "shot-info.png"}, {&credits, "shot-credits.png"}}) {
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog) || !dialog->grab().save(out + u'/' + QString::fromLatin1(file))) return 1;
  }
  return 0;
}
