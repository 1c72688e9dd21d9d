#pragma once

#include "ui/services/camera_service.hpp"
#include "ui/services/clock.hpp"
#include "ui/services/file_chooser.hpp"
#include "ui/services/message_service.hpp"
#include "ui/services/printing_service.hpp"
#include "ui/services/shell_service.hpp"

namespace quarvesto::ui {

// What a window needs from the outside world, handed in by the application
// object: the real services in the program, recording ones in the tests.
struct UiServices {
  MessageService& messages;
  FileChooser& files;
  ShellService& shell;
  Clock& clock;
  PrintingService& printing;
  CameraService& camera;
};

}  // namespace quarvesto::ui
