#pragma once

#include <QImage>

// What the camera module (quarvesto-camera, beside the executable) offers: Qt
// Multimedia and the sound and network libraries it brings are loaded only
// when a window first asks for the camera, not at every start of the program.
// Plain functions, so that nothing of the program's own classes crosses over.
extern "C" {

struct QuarvestoCameraCallbacks {
  void* context;
  // Whether a frame would be taken now; a frame that would not is not decoded.
  bool (*wantsFrame)(void* context);
  // On the camera's own thread.
  void (*frame)(void* context, const QImage& picture);
};

// Whether the system has a camera at all.
using QuarvestoCameraAvailable = bool (*)();
// Starts the default camera; the handle stops it.
using QuarvestoCameraStart = void* (*)(QuarvestoCameraCallbacks callbacks);
using QuarvestoCameraStop = void (*)(void* handle);
}
