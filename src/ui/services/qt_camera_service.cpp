/*
 * Runs the camera through functions looked up in the camera module. Starting hands the module this
 * object as context; its callbacks come back on the camera's thread and pass frames to offerFrame.
 * Stopping gives the handle back.
 */
#include "ui/services/qt_camera_service.hpp"

#include <QCoreApplication>

namespace quarvesto::ui {

QtCameraService::QtCameraService()
    : module_(QCoreApplication::applicationDirPath() + QStringLiteral("/quarvesto-camera")) {}

// The callbacks hold a pointer to this object, so the capture has to end before it goes.
QtCameraService::~QtCameraService() {
  switchOff();
}

bool QtCameraService::loaded() const {
  // Tried once: a failure is remembered, and one missing function counts as no module.
  if (!tried_) {
    tried_ = true;
    available_ = reinterpret_cast<QuarvestoCameraAvailable>(module_.resolve("quarvestoCameraAvailable"));
    start_ = reinterpret_cast<QuarvestoCameraStart>(module_.resolve("quarvestoCameraStart"));
    stop_ = reinterpret_cast<QuarvestoCameraStop>(module_.resolve("quarvestoCameraStop"));
    if (available_ == nullptr || start_ == nullptr || stop_ == nullptr)
      qWarning("camera module not loaded: %s", qPrintable(module_.errorString()));
  }
  return available_ != nullptr && start_ != nullptr && stop_ != nullptr;
}

bool QtCameraService::available() const {
  return loaded() && available_();
}

void QtCameraService::switchOn() {
  if (capture_ != nullptr || !available()) return;
  capture_ = start_({this, &QtCameraService::wantsFrame, &QtCameraService::frame});
}

void QtCameraService::switchOff() {
  if (capture_ == nullptr) return;
  stop_(capture_);
  capture_ = nullptr;
}

// Only a hint that saves decoding: offerFrame makes the final decision.
bool QtCameraService::wantsFrame(void* camera) {
  return !static_cast<QtCameraService*>(camera)->handingOver();
}

void QtCameraService::frame(void* camera, const QImage& picture) {
  static_cast<QtCameraService*>(camera)->offerFrame(picture);
}

}  // namespace quarvesto::ui
