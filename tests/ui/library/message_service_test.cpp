/*
 * Checks two small helpers of the user interface: the one that evens out line breaks for display,
 * and the hidden label that carries a word.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "ui/caller_tag.hpp"
#include "ui/services/qt_message_service.hpp"

namespace quarvesto::ui {
namespace {

// A pair in either order counts as one break, and so does a lone character. Thus \n\r\n\r is two
// breaks, not three with an \r\n in the middle.
TEST(MessageService, LineBreaksOfEitherOrderShowAsOne) {
  const std::pair<const char*, const char*> kTexts[] = {
      {"uno\n\rdue", "uno\ndue"},       {"uno\r\ndue", "uno\ndue"},         {"uno\n\r\n\rdue", "uno\n\ndue"},
      {"uno\r\n\r\ndue", "uno\n\ndue"}, {"uno\ndue\rtre", "uno\ndue\ntre"}, {"senza a capo", "senza a capo"},
  };
  for (const auto& [text, shown] : kTexts) EXPECT_EQ(displayLineBreaks(QString::fromUtf8(text)), shown) << text;
}

TEST(CallerTag, IsAHiddenLabelReadTrimmedOrAsItStands) {
  QWidget window;
  CallerTag tag(&window, QStringLiteral("avvio"));
  auto* label = window.findChild<QLabel*>("lblMemory");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->isHidden());
  EXPECT_EQ(tag.word(), "avvio");
  // The blank and the tab tell the two readers apart: one trims them, the other returns them.
  tag.write(QStringLiteral(" notespese_data\t"));
  EXPECT_EQ(label->text(), " notespese_data\t");
  EXPECT_EQ(tag.word(), "notespese_data");
  EXPECT_EQ(tag.exactWord(), " notespese_data\t");
}

}  // namespace
}  // namespace quarvesto::ui
