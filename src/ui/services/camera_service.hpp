#pragma once

#include <QImage>
#include <QObject>
#include <atomic>
#include <mutex>

namespace quarvesto::ui {

// The system's default camera. Frames reach the user-interface thread through
// frameArrived, one at a time and never queued: a frame that comes while the
// previous one is still on its way or being shown is dropped. Having no camera
// is a normal case: switching on then does nothing and no frame comes.
class CameraService : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Whether the system has a camera at all.
  virtual bool available() const = 0;

  void start();
  void stop();

 signals:
  // On the user-interface thread, only while the camera is running.
  void frameArrived(const QImage& frame);

 protected:
  virtual void switchOn() = 0;
  virtual void switchOff() = 0;

  // Callable from any thread. False when the frame was dropped because another
  // one is still being handed over.
  bool offerFrame(const QImage& frame);
  // Lets a camera skip decoding a frame that would be dropped anyway.
  bool handingOver() const { return handingOver_; }

 private slots:
  // On the user-interface thread: the frame offerFrame handed over.
  void takeFrame();

 private:
  std::atomic<bool> running_ = false;
  std::atomic<bool> handingOver_ = false;
  // The frame on its way, in our own hands rather than in the queued call's
  // arguments, so that the thread sanitizer sees it handed over.
  std::mutex handedOverLock_;
  QImage handedOver_;
};

}  // namespace quarvesto::ui
