/*
 * Checks the key filter on one of two line edits: digits, Backspace, Delete and the plain arrows
 * work, while the other keys tried change neither text, cursor, selection nor focus. The fixture
 * names both fields, installs the filter for the listed one only and gives it the focus, so every
 * test starts from a shown, active window. The unlisted field serves as the control. Text set by
 * code is not filtered.
 */
#include "ui/fields/digits_only.hpp"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

#include "gui.hpp"

namespace quarvesto::ui {
namespace {

constexpr const char* kDigitFields[] = {"txtInizio"};

class DigitsOnlyTest : public ::testing::Test {
 protected:
  DigitsOnlyTest() {
    auto* layout = new QVBoxLayout(&window);
    field = new QLineEdit;
    field->setObjectName("txtInizio");
    other = new QLineEdit;
    other->setObjectName("txtAltro");
    layout->addWidget(field);
    layout->addWidget(other);
    new DigitsOnly(&window, kDigitFields);
    EXPECT_TRUE(testing::showActive(&window));
    field->setFocus();
  }

  // setText() moves the cursor to the end, so the position has to be set after the text.
  void start(const QString& text, int cursor) {
    field->setText(text);
    field->setCursorPosition(cursor);
  }

  QWidget window;
  QLineEdit* field;
  QLineEdit* other;
};

TEST_F(DigitsOnlyTest, DigitsAreTyped) {
  testing::type(field, QStringLiteral("2024"));
  EXPECT_EQ(field->text(), "2024");
}

TEST_F(DigitsOnlyTest, EveryOtherKeyDoesNothing) {
  const std::pair<Qt::Key, Qt::KeyboardModifiers> kKeys[] = {
      {Qt::Key_A, Qt::NoModifier},          {Qt::Key_A, Qt::ShiftModifier},    {Qt::Key_Space, Qt::NoModifier},
      {Qt::Key_Comma, Qt::NoModifier},      {Qt::Key_Minus, Qt::NoModifier},   {Qt::Key_Tab, Qt::NoModifier},
      {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Home, Qt::NoModifier},    {Qt::Key_End, Qt::NoModifier},
      {Qt::Key_V, Qt::ControlModifier},     {Qt::Key_X, Qt::ControlModifier},  {Qt::Key_A, Qt::ControlModifier},
      {Qt::Key_Z, Qt::ControlModifier},     {Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
      {Qt::Key_Insert, Qt::ShiftModifier},
  };
  // Makes a paste visible: at cursor 2, a Ctrl+V or Shift+Insert that got through would turn 2024
  // into 209924.
  QApplication::clipboard()->setText(QStringLiteral("99"));
  for (const auto& [key, modifiers] : kKeys) {
    // Reset for each key, with the cursor in the middle: from there both Home and End would move
    // it, while at either end one of them would pass unnoticed.
    start(QStringLiteral("2024"), 2);
    QTest::keyClick(field, key, modifiers);
    EXPECT_EQ(field->text(), "2024") << key;
    EXPECT_EQ(field->cursorPosition(), 2) << key;
    EXPECT_FALSE(field->hasSelectedText()) << key;
    EXPECT_EQ(QApplication::focusWidget(), field) << key;
  }
  // The field still holds 2024 from the last round, so unchanged text means that neither character
  // was taken.
  testing::type(field, QStringLiteral("à€"));
  EXPECT_EQ(field->text(), "2024");
  // Tab stays: a screen reader tells the way out.
  EXPECT_TRUE(field->accessibleDescription().contains(QStringLiteral("Invio passa al campo successivo")));
}

TEST_F(DigitsOnlyTest, ShortcutsOfTheWindowDoNotFire) {
  int fired = 0;
  QShortcut shortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &window);
  QObject::connect(&shortcut, &QShortcut::activated, [&] { ++fired; });
  // Proves that the shortcut works from the unlisted field; without this the unchanged count below
  // would show nothing.
  QTest::keyClick(other, Qt::Key_S, Qt::ControlModifier);
  ASSERT_EQ(fired, 1);
  QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(fired, 1);
}

TEST_F(DigitsOnlyTest, BackspaceDeleteAndTheArrowsEdit) {
  start(QStringLiteral("2024"), 4);
  QTest::keyClick(field, Qt::Key_Left);
  QTest::keyClick(field, Qt::Key_Left);
  EXPECT_EQ(field->cursorPosition(), 2);
  // The cursor stands between 20 and 24, so Delete takes the second 2. Right then goes from 2 to
  // 3, behind the 4, which Backspace removes.
  QTest::keyClick(field, Qt::Key_Delete);
  EXPECT_EQ(field->text(), "204");
  QTest::keyClick(field, Qt::Key_Right);
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(field->text(), "20");
  testing::type(field, QStringLiteral("5"));
  EXPECT_EQ(field->text(), "205");
}

TEST_F(DigitsOnlyTest, TextPutInOtherwiseIsNotFiltered) {
  field->setText(QStringLiteral("20a4"));
  EXPECT_EQ(field->text(), "20a4");
}

}  // namespace
}  // namespace quarvesto::ui
