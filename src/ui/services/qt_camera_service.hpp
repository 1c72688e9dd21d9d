#pragma once

#include <QLibrary>

#include "ui/services/camera_module.hpp"
#include "ui/services/camera_service.hpp"

namespace quarvesto::ui {

// The system's default camera through the camera module, loaded the first time
// the camera is asked for. Without the module, as without a camera, there is
// no camera. The capture exists only while switched on, so that a system
// without a camera never builds a capture pipeline.
class QtCameraService : public CameraService {
 public:
  QtCameraService();
  ~QtCameraService() override;

  bool available() const override;

 protected:
  void switchOn() override;
  void switchOff() override;

 private:
  // The module's functions, or false when it cannot be loaded.
  bool loaded() const;
  static bool wantsFrame(void* camera);
  static void frame(void* camera, const QImage& picture);

  mutable QLibrary module_;
  mutable bool tried_ = false;
  mutable QuarvestoCameraAvailable available_ = nullptr;
  mutable QuarvestoCameraStart start_ = nullptr;
  mutable QuarvestoCameraStop stop_ = nullptr;
  void* capture_ = nullptr;
};

}  // namespace quarvesto::ui
