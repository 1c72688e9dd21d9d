/*
 * Tests the helper the other tests use to drive modal windows: it returns the name of the window
 * it met, or an empty one, and closes a window its callback left open.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

#include "gui.hpp"

namespace quarvesto::testing {
namespace {

// The helper that drives modal windows must never leave a test hanging.
TEST(ModalDriverTest, AWindowLeftOpenFailsTheTestAndIsClosed) {
  QDialog dialog;
  dialog.setObjectName("TfrmProva");
  ::testing::TestPartResultArray failures;
  // Outlives the block below, whose end removes the fake reporter; inside it, failures of the
  // checks that follow would be collected instead of reported.
  QString name;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    // The empty callback leaves the dialog open, so exec() returns only because the helper closes
    // it.
    name = onNextModal([&] { dialog.exec(); }, [](QWidget*) {});
  }
  EXPECT_EQ(name.toStdString(), "TfrmProva");
  ASSERT_EQ(failures.size(), 1);
  EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("TfrmProva was left open"), std::string::npos);
  EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalDriverTest, AWindowThatComesUpLateIsStillDriven) {
  QDialog dialog;
  dialog.setObjectName("TfrmTardi");
  const QString name = onNextModal(
      [&] {
        // The dialog opens 50 ms into the waiting loop and runs a nested loop, so wait.exec()
        // cannot return before the dialog is closed, even once the 200 ms are over.
        QTimer::singleShot(50, &dialog, [&] { dialog.exec(); });
        QEventLoop wait;
        QTimer::singleShot(200, &wait, &QEventLoop::quit);
        wait.exec();
      },
      [](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
  EXPECT_EQ(name.toStdString(), "TfrmTardi");
}

TEST(ModalDriverTest, NoWindowGivesAnEmptyName) {
  EXPECT_TRUE(onNextModal([] {}, [](QWidget*) { ADD_FAILURE() << "nothing to drive"; }).isEmpty());
}

}  // namespace
}  // namespace quarvesto::testing
