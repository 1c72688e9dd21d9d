/*
 * Checks that Return and the keypad Enter move the focus by a table of control names rather than
 * by the layout's order. The fixture builds three filled fields and a button that counts its
 * clicks, then installs the table on the window. The tests press keys in a field and look at the
 * focus, the text and the click count.
 */
#include "ui/fields/enter_order.hpp"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "gui.hpp"

namespace quarvesto::ui {
namespace {

using testing::find;

// The last two rows point at each other, which closes the round. The button is only a destination
// and has no row of its own.
constexpr EnterStep kOrder[] = {
    {"txtTotAllegati", "btnCalcolaImporti"},
    {"txtImportoTot", "txtScopo"},
    {"txtScopo", "txtImportoTot"},
};

class EnterOrderTest : public ::testing::Test {
 protected:
  EnterOrderTest() {
    auto* layout = new QVBoxLayout(&window);
    for (const char* name : {"txtTotAllegati", "txtImportoTot", "txtScopo"}) {
      auto* field = new QLineEdit(QStringLiteral("testo"));
      field->setObjectName(name);
      layout->addWidget(field);
    }
    button = new QPushButton(QStringLiteral("CALCOLA TOTALE SPESE  >>"));
    button->setObjectName("btnCalcolaImporti");
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, [this] { ++presses; });
    new EnterOrder(&window, kOrder);
    EXPECT_TRUE(testing::showActive(&window));
  }

  QWidget window;
  QPushButton* button;
  int presses = 0;
};

TEST_F(EnterOrderTest, EnterMovesToTheNextControlAndRunsRound) {
  const std::tuple<const char*, Qt::Key, const char*> kPresses[] = {
      {"txtImportoTot", Qt::Key_Return, "txtScopo"},
      {"txtScopo", Qt::Key_Enter, "txtImportoTot"},
      {"txtTotAllegati", Qt::Key_Return, "btnCalcolaImporti"},
  };
  for (const auto& [from, key, next] : kPresses) {
    auto* field = find<QLineEdit>(&window, from);
    field->setFocus();
    // Qt reports the main key as Key_Return and the keypad's as Key_Enter with the keypad
    // modifier, so both are sent as a keyboard sends them.
    QTest::keyClick(field, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), find(&window, next)) << from;
    EXPECT_EQ(field->text(), "testo") << from;
  }
  // The last press above lands on the button; it must receive the focus without being clicked by
  // the same key.
  EXPECT_EQ(presses, 0);
}

TEST_F(EnterOrderTest, OtherKeysReachTheField) {
  auto* field = find<QLineEdit>(&window, "txtScopo");
  field->setFocus();
  // Position 5 is the end of "testo", so the typed letter is appended.
  field->setCursorPosition(5);
  QTest::keyClick(field, Qt::Key_A);
  EXPECT_EQ(field->text(), "testoa");
  EXPECT_EQ(QApplication::focusWidget(), field);
}

}  // namespace
}  // namespace quarvesto::ui
