/*
 * Drives the six amount fields and the total of the expense note window with key and mouse events,
 * then checks the texts left in the fields and the records a save writes. The rule behind most
 * cases is that an amount the user typed is rewritten with a comma and two decimals once it is
 * left, while a text that came from a record or from setText stays as it stands. Tests therefore
 * use typeHere when an edit must count as the user's, and setText or a stored record when it must
 * not. The archive tests number records from 1.
 */
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include "note_fixture.hpp"
#include "notes/note_fields.hpp"

namespace quarvesto::testing {
namespace {

// In row order: the index is also the index into the arrays of six texts below, and row 0 belongs
// to the label memImporto01.
constexpr const char* kAmounts[] = {"txtImporto01", "txtImporto02", "txtImporto03",
                                    "txtImporto04", "txtImporto05", "txtImporto06"};

class NoteAmountsTest : public NoteWindowTest {
 protected:
  // Texts set this way do not count as typed, so forms such as "1,005" or "12.50" reach the total
  // button exactly as given.
  void setAmounts(const std::array<const char*, 6>& texts) {
    for (std::size_t row = 0; row < texts.size(); ++row) field(kAmounts[row])->setText(QString::fromUtf8(texts[row]));
  }
  std::vector<QString> amounts() const {
    std::vector<QString> texts;
    for (const char* name : kAmounts) texts.push_back(field(name)->text());
    return texts;
  }
};

// The command-line tool checks the amounts core names; the window normalises
// those its table marks, and the total it computes: both must be the same.
TEST(NoteAmountFields, TheWindowsAmountsAndTotalAreTheOnesCoreNames) {
  // Holds pointers to members, so the comparison pins the order of the table's rows as well as
  // which members they name, including where the total stands among them.
  std::vector<std::string TSchedaNota::*> windowAmounts;
  for (const auto& row : note_fields::kFields)
    if (row.is(ui::kAmount) || row.name == std::string_view(note_fields::kTotal)) windowAmounts.push_back(row.member);
  EXPECT_EQ(windowAmounts, std::vector<std::string TSchedaNota::*>(TSchedaNota::kAmountFields.begin(),
                                                                   TSchedaNota::kAmountFields.end()));
}

TEST_F(NoteAmountsTest, AnAmountIsNormalisedWhenItsFieldIsLeft) {
  // An empty field stays empty, but a lone comma becomes zero, and so does a text with two commas.
  // 0,125 goes up to 0,13 while 1,005 goes down to 1,00, which fits rounding a binary number:
  // 0.125 is held exactly, 1.005 slightly below the half. The last case grows from 12 to 15
  // characters, so the limit on typing must not cut the normalised text.
  const std::pair<const char*, const char*> kCases[] = {
      {"", ""},
      {"5", "5,00"},
      {"5,", "5,00"},
      {",5", "0,50"},
      {",", "0,00"},
      {"0005", "5,00"},
      {"5,5", "5,50"},
      {"5,55", "5,55"},
      {"12,3456", "12,35"},
      {"1,005", "1,00"},
      {"0,125", "0,13"},
      {"1,2,3", "0,00"},
      {",,", "0,00"},
      {"999999999999", "999999999999,00"},
  };
  for (const auto& [typed, afterwards] : kCases) {
    field("txtImporto03")->clear();
    field("txtImporto03")->setFocus();
    typeHere(QString::fromUtf8(typed));
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused(), field("txtCausale04")) << typed;
    EXPECT_EQ(field("txtImporto03")->text(), QString::fromUtf8(afterwards)) << typed;
  }
}

TEST_F(NoteAmountsTest, EveryWayOfLeavingNormalises) {
  // The focus widget is looked up when the lambda runs, not when the list is built, because the
  // amount gets the focus only inside the loop.
  const std::function<void()> kLeavings[] = {
      [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); },
      [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); },
      [this] { QTest::mouseClick(field("txtScopo"), Qt::LeftButton); },
  };
  for (const auto& leave : kLeavings) {
    // The round before left "7,50" here; without clearing, the new digits would be added to it.
    field("txtImporto01")->clear();
    field("txtImporto01")->setFocus();
    typeHere(QStringLiteral("7,5"));
    leave();
    EXPECT_NE(focused(), field("txtImporto01"));
    EXPECT_EQ(field("txtImporto01")->text(), "7,50");
  }
}

// A stored amount that is not in the window's form ("12.50" from another
// program) survives being passed through; typing in it makes it the user's.
TEST_F(NoteAmountsTest, PassingThroughAnAmountKeepsItsText) {
  TSchedaNota stored;
  // One amount has a point and the other lacks decimals, so normalising either of them by mistake
  // would change its text.
  stored.NumNota = "1";
  stored.Importo02 = "12.50";
  stored.Importo03 = "7";
  archive().append(stored);
  press("cmdPrimo");
  // Both fields are passed with both keys before anything is typed, so neither key alone may count
  // as an edit.
  for (const auto& leave : {Qt::Key_Tab, Qt::Key_Return}) {
    for (const char* name : {"txtImporto02", "txtImporto03"}) {
      field(name)->setFocus();
      QTest::keyClick(focused(), leave);
      EXPECT_NE(focused(), field(name));
    }
    EXPECT_EQ(field("txtImporto02")->text(), "12.50") << leave;
    EXPECT_EQ(field("txtImporto03")->text(), "7") << leave;
  }
  fillMandatory();
  press("cmdSalva");
  EXPECT_EQ(archive().read(1).Importo02, "12.50");
  field("txtImporto02")->setFocus();
  QTest::keyClick(focused(), Qt::Key_End);
  // The 5 joins a text that still holds its point. That is no number, so leaving the field gives
  // 0,00, as it does for "1,2,3".
  typeHere(QStringLiteral("5"));
  QTest::keyClick(focused(), Qt::Key_Tab);
  EXPECT_EQ(field("txtImporto02")->text(), "0,00") << "what the user typed is normalised";
}

// A key pressed in "12,5" with the cursor after "12", and the field afterwards.
struct AmountKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  // Tells a key that was let through from one that was swallowed where the text cannot: Left ends
  // at 1, Up stays at 2.
  int cursor;
};

TEST_F(NoteAmountsTest, OnlyDigitsCommaAndTheEditingKeysReachAnAmount) {
  // A digit or comma goes in at the cursor, even a second comma, since the form is judged only on
  // leaving. Home and End are swallowed here, like the vertical arrows, the point, letters, paste
  // and undo.
  const AmountKey kKeys[] = {
      {Qt::Key_7, Qt::NoModifier, "127,5", 3},        {Qt::Key_Comma, Qt::NoModifier, "12,,5", 3},
      {Qt::Key_Backspace, Qt::NoModifier, "1,5", 1},  {Qt::Key_Delete, Qt::NoModifier, "125", 2},
      {Qt::Key_Left, Qt::NoModifier, "12,5", 1},      {Qt::Key_Right, Qt::NoModifier, "12,5", 3},
      {Qt::Key_Home, Qt::NoModifier, "12,5", 2},      {Qt::Key_End, Qt::NoModifier, "12,5", 2},
      {Qt::Key_Up, Qt::NoModifier, "12,5", 2},        {Qt::Key_Down, Qt::NoModifier, "12,5", 2},
      {Qt::Key_Minus, Qt::NoModifier, "12,5", 2},     {Qt::Key_Period, Qt::NoModifier, "12,5", 2},
      {Qt::Key_A, Qt::NoModifier, "12,5", 2},         {Qt::Key_Space, Qt::NoModifier, "12,5", 2},
      {Qt::Key_V, Qt::ControlModifier, "12,5", 2},    {Qt::Key_Z, Qt::ControlModifier, "12,5", 2},
      {Qt::Key_Insert, Qt::ShiftModifier, "12,5", 2},
  };
  // With something to paste, a Ctrl+V or Shift+Insert that got through would show as "1299,5".
  QApplication::clipboard()->setText(QStringLiteral("99"));
  QLineEdit* amount = field("txtImporto04");
  amount->setFocus();
  for (const AmountKey& k : kKeys) {
    amount->setText(QStringLiteral("12,5"));
    // Must follow setText, which puts the cursor at the end of the text.
    amount->setCursorPosition(2);
    QTest::keyClick(amount, k.key, k.modifiers);
    EXPECT_EQ(amount->text(), QString::fromLatin1(k.text)) << k.key;
    EXPECT_EQ(amount->cursorPosition(), k.cursor) << k.key;
    EXPECT_EQ(focused(), amount) << k.key;
  }
}

TEST_F(NoteAmountsTest, TwelveCharactersCanBeTypedAndAWholeSelectionReplaced) {
  field("txtImporto05")->setFocus();
  // Thirteen characters are sent and the last one is dropped.
  typeHere(QStringLiteral("1234567890123"));
  EXPECT_EQ(field("txtImporto05")->text(), "123456789012");
  // The field is full at this point, so the length limit has to allow for the selected characters
  // that the 8 replaces.
  field("txtImporto05")->selectAll();
  typeHere(QStringLiteral("8"));
  EXPECT_EQ(field("txtImporto05")->text(), "8");
}

TEST_F(NoteAmountsTest, SaveNormalisesTheAmountBeingTyped) {
  for (std::size_t save = 1; save <= 2; ++save) {
    fillMandatory();
    // With no current record the save appends, which is why the count reaches 2 in the second
    // round instead of record 1 being overwritten.
    setPosition("");
    field("txtImporto02")->clear();
    QTest::mouseClick(field("txtImporto02"), Qt::LeftButton);
    typeHere(QStringLiteral("5,"));
    // The amount still has the focus and holds "5,", so the save itself has to bring it into form
    // before the record is written.
    press("cmdSalva");
    ASSERT_EQ(archive().count(), save);
    EXPECT_EQ(archive().read(save).Importo02, "5,00");
    EXPECT_EQ(field("txtImporto02")->text(), "5,00");
  }
}

TEST_F(NoteAmountsTest, AnAmountTypedBeforeAWarningIsStoredNormalised) {
  boxesTakeTheActivation();
  fillMandatory();
  // An empty mandatory field makes the first save end in a warning, with the focus moved there and
  // nothing stored.
  field("txtDipendente")->clear();
  QTest::mouseClick(field("txtImporto01"), Qt::LeftButton);
  typeHere(QStringLiteral("5,5"));
  press("cmdSalva");
  // Typing goes to the focused widget, so the window must be active again after the warning before
  // the test goes on.
  ASSERT_TRUE(QTest::qWaitFor([this] { return notes->isActiveWindow(); }));
  EXPECT_EQ(focused(), field("txtDipendente"));
  typeHere(QStringLiteral("Rossi Mario"));
  press("cmdSalva");
  ASSERT_EQ(archive().count(), 1u);
  // The amount was typed before the refused save and not touched since, yet it must still count as
  // the user's.
  EXPECT_EQ(archive().read(1).Importo01, "5,50");
  EXPECT_EQ(field("txtImporto01")->text(), "5,50");
}

// Amounts written by another program are kept as stored unless the user
// typed in them; the one typed in is stored normalised.
TEST_F(NoteAmountsTest, SaveLeavesTheAmountsNobodyTouchedAsTheyWereStored) {
  TSchedaNota stored;
  stored.NumNota = "1";
  stored.Importo01 = "12.50";
  stored.Importo02 = "7";
  // Not even a text that is no number is replaced when the user left it alone.
  stored.Importo03 = "abc";
  archive().append(stored);
  press("cmdPrimo");
  fillMandatory();
  QTest::mouseClick(field("txtImporto04"), Qt::LeftButton);
  typeHere(QStringLiteral("3,5"));
  press("cmdSalva");
  ASSERT_EQ(archive().count(), 1u);
  const TSchedaNota saved = archive().read(1);
  EXPECT_EQ(saved.Importo01, "12.50");
  EXPECT_EQ(saved.Importo02, "7");
  EXPECT_EQ(saved.Importo03, "abc");
  EXPECT_EQ(saved.Importo04, "3,50");
  // An amount left empty is stored empty, not as 0,00.
  EXPECT_EQ(saved.Importo05, "");
}

TEST_F(NoteAmountsTest, TotalAddsTheSixAmounts) {
  // Texts, total, and operands shown in the labels, where an empty or blank amount appears as
  // 0,00. The last case fits rounding only the sum: 1,005 + 2 + 0,995 = 4,00, whereas rounding
  // each binary amount first would give 1,00 + 2,00 + 0,99 = 3,99.
  const std::tuple<std::array<const char*, 6>, const char*, std::array<const char*, 6>> kCases[] = {
      {{"10,10", "", "20,20", "  ", "0,30", ""}, "30,60", {"10,10", "0,00", "20,20", "0,00", "0,30", "0,00"}},
      {{"", "", "", "", "", ""}, "0,00", {"0,00", "0,00", "0,00", "0,00", "0,00", "0,00"}},
      {{"1,005", "2", "", "", "", "0,995"}, "4,00", {"1,005", "2", "0,00", "0,00", "0,00", "0,995"}},
  };
  for (const auto& [typed, total, operands] : kCases) {
    setAmounts(typed);
    // A stale total that has to be replaced, not added to.
    field("txtImportoTot")->setText(QStringLiteral("999,00"));
    press("btnCalcolaImporti");
    EXPECT_EQ(field("txtImportoTot")->text(), QString::fromLatin1(total));
    for (std::size_t row = 0; row < 6; ++row) {
      EXPECT_EQ(label(qPrintable(QStringLiteral("memImporto0%1").arg(row + 1)))->text(),
                QString::fromLatin1(operands[row]));
      EXPECT_EQ(field(kAmounts[row])->text(), QString::fromUtf8(typed[row])) << "the amounts keep their texts";
    }
  }
  EXPECT_TRUE(shown().empty());
}

// The total waits until the amount is mended: no field changes, the warning
// names the row by its description, and the focus is put in that amount.
TEST_F(NoteAmountsTest, AnAmountThatIsNoNumberIsNamedAndNothingChanges) {
  // Texts, description typed in row 4, amount at fault and the name the warning gives its row. The
  // first case has two wrong amounts, and only the upper one is reported. Row 5 has an empty
  // description and is named by its number.
  const std::tuple<std::array<const char*, 6>, const char*, const char*, const char*> kCases[] = {
      {{"10,00", "12.50", "3", "", "4,00", "abc"}, "", "txtImporto02", "PASTI"},
      {{"", "", "", "1.5", "", ""}, "TAXI", "txtImporto04", "TAXI"},
      {{"", "", "", "", "1,2,3", ""}, "", "txtImporto05", "5"},
  };
  for (const auto& [typed, causale04, wrong, row] : kCases) {
    setAmounts(typed);
    field("txtCausale04")->setText(QString::fromUtf8(causale04));
    field("txtCausale05")->clear();
    field("txtImportoTot")->setText(QStringLiteral("34,50"));
    // Drops the warning of the round before, so that exactly one is expected below.
    shown().clear();
    press("btnCalcolaImporti");
    for (std::size_t line = 0; line < typed.size(); ++line)
      EXPECT_EQ(field(kAmounts[line])->text(), QString::fromUtf8(typed[line])) << wrong;
    EXPECT_EQ(field("txtImportoTot")->text(), "34,50") << wrong;
    EXPECT_EQ(shown(), (std::vector{warning(QStringLiteral("Attenzione: l'importo della riga %1 non è un importo "
                                                           "valido.")
                                                .arg(QString::fromUtf8(row)))}));
    EXPECT_EQ(focused(), field(wrong));
  }
}

TEST_F(NoteAmountsTest, TheAmountBeingTypedIsNormalisedBeforeTheTotal) {
  field("txtImporto01")->setFocus();
  typeHere(QStringLiteral("10,1"));
  // Unlike a text put there with setText, the typed "10,1" is brought into form first and then
  // added.
  press("btnCalcolaImporti");
  EXPECT_EQ(field("txtImporto01")->text(), "10,10");
  EXPECT_EQ(field("txtImportoTot")->text(), "10,10");
}

TEST_F(NoteAmountsTest, TotalIsEmptiedByBackspaceOrDeleteAndTrimmedWhenLeft) {
  QLineEdit* total = field("txtImportoTot");
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
    total->setText(QStringLiteral("30,60"));
    total->setFocus();
    // The cursor stands inside the text, so a plain deletion would remove one character; here
    // either key empties the whole field.
    total->setCursorPosition(2);
    QTest::keyClick(total, key);
    EXPECT_EQ(total->text(), "") << key;
  }
  total->setText(QStringLiteral("  30,60 "));
  typeHere(QStringLiteral("1"));
  EXPECT_EQ(total->text(), "  30,60 ") << "the total cannot be typed into";
  // Enter moves on to the next field, and leaving the total removes the blanks around it.
  enterHere();
  EXPECT_EQ(focused(), field("txtScopo"));
  EXPECT_EQ(total->text(), "30,60");
}

}  // namespace
}  // namespace quarvesto::testing
