#pragma once

#include "app/base/services/camera_service.hpp"
#include "app/base/services/clock.hpp"
#include "app/base/services/file_chooser.hpp"
#include "app/base/services/message_service.hpp"
#include "app/base/services/printing_service.hpp"
#include "app/base/services/shell_service.hpp"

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
