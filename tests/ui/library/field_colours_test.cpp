#include "ui/fields/field_colours.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "gui.hpp"
#include "ui/high_contrast.hpp"

namespace quarvesto::ui {
namespace {

using testing::fieldColour;

constexpr FieldColour kColours[] = {
    {"txtDipendente", colours::kPaleBlue},
    {"txtImporto01", colours::kWhite},
    {"txtImportoTot", colours::kBeige, false},
};

// A window painted like the note window: a pale blue, a white and a beige field.
class FieldColoursTest : public ::testing::Test {
 protected:
  FieldColoursTest() {
    auto* layout = new QVBoxLayout(&window);
    for (const FieldColour& row : kColours) {
      auto* field = new QLineEdit;
      field->setObjectName(row.field);
      layout->addWidget(field);
      fields.push_back(field);
    }
    colours = new FieldColours(&window, kColours);
    EXPECT_TRUE(testing::showActive(&window));
  }

  // The field colours, in table order, while `focused` has the focus.
  std::vector<QRgb> coloursWithFocusOn(QLineEdit* focused) {
    focused->setFocus(Qt::MouseFocusReason);
    std::vector<QRgb> seen;
    for (QLineEdit* field : fields) seen.push_back(fieldColour(field).rgba());
    return seen;
  }

  QWidget window;
  std::vector<QLineEdit*> fields;
  FieldColours* colours;
};

TEST_F(FieldColoursTest, OnlyTheFocusedFieldIsYellowAndTheTotalNeverIs) {
  using namespace colours;
  EXPECT_EQ(coloursWithFocusOn(fields[0]), (std::vector<QRgb>{kFocusYellow, kWhite, kBeige}));
  EXPECT_EQ(coloursWithFocusOn(fields[1]), (std::vector<QRgb>{kPaleBlue, kFocusYellow, kBeige}));
  EXPECT_EQ(coloursWithFocusOn(fields[2]), (std::vector<QRgb>{kPaleBlue, kWhite, kBeige}));
  EXPECT_EQ(coloursWithFocusOn(fields[0]), (std::vector<QRgb>{kFocusYellow, kWhite, kBeige}));
}

TEST_F(FieldColoursTest, TabMovesTheYellowWithTheFocus) {
  fields[0]->setFocus();
  QTest::keyClick(fields[0], Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), fields[1]);
  EXPECT_EQ(fieldColour(fields[0]).rgba(), colours::kPaleBlue);
  EXPECT_EQ(fieldColour(fields[1]).rgba(), colours::kFocusYellow);
}

// The border stays sky blue, but round a field that is not coloured when it
// has the focus (the read-only total): that one is outlined dark, so that the
// focus is always seen.
TEST_F(FieldColoursTest, BorderIsSkyBlueInEveryStateButRoundTheFocusThatHasNoColour) {
  for (QLineEdit* focused : fields) {
    focused->setFocus();
    for (QLineEdit* field : fields) {
      const QImage image = field->grab().toImage();
      const bool outlined = field == focused && field->objectName() == "txtImportoTot";
      EXPECT_EQ(image.pixelColor(0, image.height() / 2).rgba(), outlined ? kFocusOutline : colours::kSkyBlue)
          << qPrintable(field->objectName());
    }
  }
}

TEST_F(FieldColoursTest, LeaveRuleRunsAfterTheFieldIsRepainted) {
  std::vector<std::pair<QString, QRgb>> left;
  QObject::connect(colours, &FieldColours::fieldLeft,
                   [&](QLineEdit* field) { left.emplace_back(field->objectName(), fieldColour(field).rgba()); });
  fields[1]->setFocus();
  left.clear();
  fields[0]->setFocus();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].first, "txtImporto01");
  EXPECT_EQ(left[0].second, colours::kWhite);
}

}  // namespace
}  // namespace quarvesto::ui
