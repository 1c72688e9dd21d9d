#include <QApplication>

#include "app/application.hpp"
#include "ui/qt_text.hpp"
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

  quarvesto::ui::QtMessageService messages;
  quarvesto::ui::QtFileChooser files;
  quarvesto::ui::DesktopShell shell;
  quarvesto::ui::SystemClock clock;
  quarvesto::ui::QtPrintingService printing;
  quarvesto::ui::QtCameraService camera;
  quarvesto::Application application(
      quarvesto::ProgramFolder(quarvesto::ui::toPath(QCoreApplication::applicationDirPath())),
      {messages, files, shell, clock, printing, camera});
  QObject::connect(&application, &quarvesto::Application::ended, &qt, &QCoreApplication::quit, Qt::QueuedConnection);
  application.start();
  return qt.exec();
}
