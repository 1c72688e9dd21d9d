#pragma once

#include "ui/services/desktop_shell.hpp"
#include "ui/services/qt_camera_service.hpp"
#include "ui/services/qt_file_chooser.hpp"
#include "ui/services/qt_message_service.hpp"
#include "ui/services/qt_printing_service.hpp"
#include "ui/services/system_clock.hpp"
#include "ui/services/ui_services.hpp"

// The program's own services, as it starts with them, for the windows a
// benchmark opens.
struct RealServices {
  quarvesto::ui::QtMessageService messages;
  quarvesto::ui::QtFileChooser files;
  quarvesto::ui::DesktopShell shell;
  quarvesto::ui::SystemClock clock;
  quarvesto::ui::QtPrintingService printing;
  quarvesto::ui::QtCameraService camera;

  quarvesto::ui::UiServices services() { return {messages, files, shell, clock, printing, camera}; }
};
