/*
 * Checks that each listed field has a yellow frame, found under a name of its own, that shows only
 * while the field has the focus and follows the field's size.
 */
#include "ui/fields/focus_frames.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include "gui.hpp"

namespace quarvesto::ui {
namespace {

using testing::find;

constexpr const char* kFields[] = {"txtInizio", "txtCampo01"};

TEST(FocusFrames, YellowFrameFourPixelsLargerIsShownWhileItsFieldHasTheFocus) {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  // The gaps leave room for the frames: two neighbours reaching out 4 pixels each take 8 of the 12
  // between the fields.
  layout->setSpacing(12);
  layout->setContentsMargins(12, 12, 12, 12);
  for (const char* name : kFields) {
    auto* field = new QLineEdit;
    field->setObjectName(name);
    layout->addWidget(field);
  }
  new FocusFrames(&window, kFields);
  ASSERT_TRUE(testing::showActive(&window));
  auto* txtInizio = find<QLineEdit>(&window, "txtInizio");
  auto* txtCampo01 = find<QLineEdit>(&window, "txtCampo01");
  QWidget* effInizio = find(&window, "effInizio");
  QWidget* effCampo01 = find(&window, "effCampo01");
  ASSERT_TRUE(effInizio && effCampo01);

  // Leaving first makes the next line a real focus change, even if txtInizio had the focus from
  // the start.
  txtCampo01->setFocus();
  txtInizio->setFocus();
  EXPECT_TRUE(effInizio->isVisible());
  EXPECT_FALSE(effCampo01->isVisible());
  // A field of 100 by 20 at (12, 12) needs a frame of 108 by 28 at (8, 8).
  EXPECT_EQ(effInizio->geometry(), txtInizio->geometry().adjusted(-4, -4, 4, 4));
  const QImage frame = effInizio->grab().toImage();
  EXPECT_EQ(frame.pixelColor(frame.width() / 2, frame.height() / 2), QColor(Qt::yellow));

  txtCampo01->setFocus();
  EXPECT_FALSE(effInizio->isVisible());
  EXPECT_TRUE(effCampo01->isVisible());

  // Widening the window widens the field through the layout, and the frame has to follow without a
  // focus change.
  window.resize(window.width() + 80, window.height());
  EXPECT_EQ(effCampo01->geometry(), txtCampo01->geometry().adjusted(-4, -4, 4, 4));
}

}  // namespace
}  // namespace quarvesto::ui
