#pragma once

#include <memory>

#include "app/base/services/camera_service.hpp"

namespace quarvesto::ui {

// Qt Multimedia's view of the system's default camera. The camera and its
// capture session exist only while switched on, so that a system without a
// camera never builds a capture pipeline.
class QtCameraService : public CameraService {
 public:
  QtCameraService();
  ~QtCameraService() override;

  bool available() const override;

 protected:
  void switchOn() override;
  void switchOff() override;

 private:
  struct Capture;
  std::unique_ptr<Capture> capture_;
};

}  // namespace quarvesto::ui
