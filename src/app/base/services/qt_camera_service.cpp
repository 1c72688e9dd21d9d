#include "app/base/services/qt_camera_service.hpp"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace quarvesto::ui {

// Destroyed in reverse: the camera first, the sink last.
struct QtCameraService::Capture {
  QVideoSink sink;
  QMediaCaptureSession session;
  QCamera camera{QMediaDevices::defaultVideoInput()};
};

QtCameraService::QtCameraService() = default;

QtCameraService::~QtCameraService() {
  switchOff();
}

bool QtCameraService::available() const {
  return !QMediaDevices::videoInputs().isEmpty();
}

void QtCameraService::switchOn() {
  if (capture_ || !available()) return;
  capture_ = std::make_unique<Capture>();
  capture_->session.setVideoSink(&capture_->sink);
  capture_->session.setCamera(&capture_->camera);
  // The sink reports on the camera's own thread; the frame is decoded there and
  // handed over, unless a frame is still being handed over.
  connect(
      &capture_->sink, &QVideoSink::videoFrameChanged, &capture_->sink,
      [this](const QVideoFrame& frame) {
        if (!handingOver()) offerFrame(frame.toImage());
      },
      Qt::DirectConnection);
  capture_->camera.start();
}

void QtCameraService::switchOff() {
  if (!capture_) return;
  capture_->camera.stop();
  capture_.reset();
}

}  // namespace quarvesto::ui
