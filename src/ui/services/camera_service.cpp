#include "ui/services/camera_service.hpp"

namespace quarvesto::ui {

void CameraService::start() {
  running_ = true;
  switchOn();
}

void CameraService::stop() {
  running_ = false;
  switchOff();
}

bool CameraService::offerFrame(const QImage& frame) {
  if (handingOver_.exchange(true)) return false;
  QMetaObject::invokeMethod(
      this,
      [this, frame] {
        // A frame still on its way when the camera was switched off is not shown.
        if (running_) emit frameArrived(frame);
        handingOver_ = false;
      },
      Qt::QueuedConnection);
  return true;
}

}  // namespace quarvesto::ui
