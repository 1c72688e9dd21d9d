#include "ui/services/camera_service.hpp"

#include <utility>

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
  {
    const std::lock_guard hold(handedOverLock_);
    handedOver_ = frame;
  }
  QMetaObject::invokeMethod(this, "takeFrame", Qt::QueuedConnection);
  return true;
}

void CameraService::takeFrame() {
  QImage frame;
  {
    const std::lock_guard hold(handedOverLock_);
    frame = std::exchange(handedOver_, QImage());
  }
  // A frame still on its way when the camera was switched off is not shown.
  if (running_) emit frameArrived(frame);
  handingOver_ = false;
}

}  // namespace quarvesto::ui
