#include "ui/opener_regains_focus.hpp"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "gui.hpp"

namespace quarvesto::testing {
namespace {

struct Opened {
  QWidget window;
  QLineEdit* field = new QLineEdit(&window);
  QDialog dialog{&window};
  QDialog preview{&dialog};
};

// A preview and the dialog that opened it close one after the other, and the
// window manager leaves no window active, as it sometimes does: the window
// under both is active again, with the focus where it was.
TEST(OpenerRegainsFocus, TheWindowUnderTheClosedDialogsIsActiveAgain) {
  ui::OpenerRegainsFocus refocus{nullptr};
  Opened opened;
  ASSERT_TRUE(showActive(&opened.window));
  opened.field->setFocus();
  ASSERT_TRUE(showActive(&opened.dialog));
  ASSERT_TRUE(showActive(&opened.preview));
  opened.preview.hide();
  opened.dialog.hide();
  QApplication::setActiveWindow(nullptr);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&opened.window));
  EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened.field->hasFocus(); }));
}

// A message opened as the dialog closes keeps the focus.
TEST(OpenerRegainsFocus, AModalWindowOpenedAfterTheCloseKeepsTheFocus) {
  ui::OpenerRegainsFocus refocus{nullptr};
  Opened opened;
  QDialog message(&opened.window);
  message.setModal(true);
  ASSERT_TRUE(showActive(&opened.window));
  ASSERT_TRUE(showActive(&opened.dialog));
  opened.dialog.hide();
  message.show();
  QTest::qWait(50);
  EXPECT_TRUE(message.isActiveWindow());
}

}  // namespace
}  // namespace quarvesto::testing
