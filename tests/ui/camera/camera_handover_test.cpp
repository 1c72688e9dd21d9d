// The camera's frames come from a thread of its own and reach the interface
// thread one at a time; the thread-sanitizer build runs these too.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include "ui/services/camera_service.hpp"

namespace quarvesto::testing {
namespace {

// A camera whose frames the test offers from a thread it starts itself.
class ThreadCamera : public ui::CameraService {
 public:
  bool available() const override { return true; }
  bool offer(const QImage& frame) { return offerFrame(frame); }

 protected:
  void switchOn() override {}
  void switchOff() override {}
};

// Frame n (below 2^24) is one pixel whose colour is n.
QImage numbered(unsigned n) {
  QImage frame(1, 1, QImage::Format_RGB32);
  frame.setPixel(0, 0, 0xff000000u | n);
  return frame;
}

unsigned numberOf(const QImage& frame) {
  return frame.pixel(0, 0) & RGB_MASK;
}

class CameraHandOver : public ::testing::Test {
 protected:
  CameraHandOver() {
    QObject::connect(&camera, &ui::CameraService::frameArrived, [this](const QImage& frame) {
      if (QThread::currentThread() != QCoreApplication::instance()->thread()) ++offInterfaceThread;
      arrived.push_back(numberOf(frame));
    });
    camera.start();
  }

  ThreadCamera camera;
  std::vector<unsigned> arrived;
  int offInterfaceThread = 0;
};

TEST_F(CameraHandOver, EveryFrameTakenOnTheCameraThreadArrivesOnTheInterfaceThreadInOrder) {
  constexpr unsigned kFrames = 20000;
  std::vector<unsigned> taken;
  std::atomic<bool> done = false;
  std::thread cameraThread([&] {
    for (unsigned n = 1; n <= kFrames; ++n)
      if (camera.offer(numbered(n))) taken.push_back(n);
    done = true;
  });
  while (!done) QCoreApplication::processEvents();
  cameraThread.join();
  QCoreApplication::sendPostedEvents();
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(taken.front(), 1u) << "nothing is on its way yet";
  EXPECT_EQ(arrived, taken);
  EXPECT_EQ(offInterfaceThread, 0);
  EXPECT_TRUE(camera.offer(numbered(0))) << "the last frame's hand-over is over";
}

TEST_F(CameraHandOver, NoFrameArrivesOnceTheCameraIsOffThoughItsThreadStillOffersThem) {
  std::atomic<bool> stop = false;
  std::atomic<unsigned> offered = 0;
  std::thread cameraThread([&] {
    for (unsigned n = 1; !stop; n = n % RGB_MASK + 1)
      if (camera.offer(numbered(n))) ++offered;
  });
  while (arrived.size() < 100) QCoreApplication::processEvents();
  camera.stop();
  const std::size_t arrivedWhileOn = arrived.size();
  // Frames offered after this were handed over too, and not shown.
  const unsigned offeredWhileOn = offered;
  while (offered < offeredWhileOn + 100) QCoreApplication::processEvents();
  stop = true;
  cameraThread.join();
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(arrived.size(), arrivedWhileOn);
  EXPECT_EQ(offInterfaceThread, 0);
  EXPECT_TRUE(camera.offer(numbered(0))) << "a frame not shown ends its hand-over too";
}

}  // namespace
}  // namespace quarvesto::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
