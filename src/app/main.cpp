#include <QApplication>
#include <QIcon>

#include "app/application.hpp"
#include "app/data_folder_choice.hpp"
#include "ui/italian_locale.hpp"
#include "ui/services/desktop_shell.hpp"
#include "ui/services/qt_camera_service.hpp"
#include "ui/services/qt_file_chooser.hpp"
#include "ui/services/qt_message_service.hpp"
#include "ui/services/qt_printing_service.hpp"
#include "ui/services/system_clock.hpp"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  // The program ends from the launcher or the login window, not when a window closes.
  QApplication::setQuitOnLastWindowClosed(false);

  // Also for the message of a data folder that cannot be used, shown before any window.
  quarvesto::ui::useItalian();
  // The icon the desktop's theme has (the package installs it), else the program's own;
  // the name ties the windows to the menu entry.
  QApplication::setWindowIcon(
      QIcon::fromTheme(QStringLiteral("quarvesto"), QIcon(QStringLiteral(":/pictures/quarvesto.svg"))));
  QGuiApplication::setDesktopFileName(QStringLiteral("it.quarvesto.Quarvesto"));

  quarvesto::ui::QtMessageService messages;
  const auto folder =
      quarvesto::chooseDataFolder(QCoreApplication::arguments(), QCoreApplication::applicationDirPath(), messages);
  if (!folder) return 1;
  quarvesto::ui::QtFileChooser files;
  quarvesto::ui::DesktopShell shell;
  quarvesto::ui::SystemClock clock;
  quarvesto::ui::QtPrintingService printing;
  quarvesto::ui::QtCameraService camera;
  quarvesto::Application application(*folder, {messages, files, shell, clock, printing, camera});
  QObject::connect(&application, &quarvesto::Application::ended, &qt, &QCoreApplication::quit, Qt::QueuedConnection);
  application.start();
  return qt.exec();
}
