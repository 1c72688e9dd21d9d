// The camera module: Qt Multimedia's view of the system's default camera.
#include "ui/services/camera_module.hpp"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// Destroyed in reverse: the camera first, the sink last.
struct Capture {
  QVideoSink sink;
  QMediaCaptureSession session;
  QCamera camera{QMediaDevices::defaultVideoInput()};
};

}  // namespace

extern "C" Q_DECL_EXPORT bool quarvestoCameraAvailable() {
  return !QMediaDevices::videoInputs().isEmpty();
}

extern "C" Q_DECL_EXPORT void* quarvestoCameraStart(QuarvestoCameraCallbacks callbacks) {
  auto* capture = new Capture;
  capture->session.setVideoSink(&capture->sink);
  capture->session.setCamera(&capture->camera);
  // The sink reports on the camera's own thread; the frame is decoded there,
  // unless it would be dropped anyway.
  QObject::connect(
      &capture->sink, &QVideoSink::videoFrameChanged, &capture->sink,
      [callbacks](const QVideoFrame& frame) {
        if (callbacks.wantsFrame(callbacks.context)) callbacks.frame(callbacks.context, frame.toImage());
      },
      Qt::DirectConnection);
  capture->camera.start();
  return capture;
}

extern "C" Q_DECL_EXPORT void quarvestoCameraStop(void* handle) {
  auto* capture = static_cast<Capture*>(handle);
  capture->camera.stop();
  delete capture;
}
