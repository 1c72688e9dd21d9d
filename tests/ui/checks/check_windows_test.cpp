/*
 * Tests the three windows that check a tax code, an IBAN and a VAT number, opened through their
 * show functions or by the note window's buttons. A test hands driveModal, directly or through
 * openCheck, a call that opens a window and a lambda that works on it; the lambda types, clicks
 * and reads the window's state, partly into locals that are compared afterwards. Messages gather
 * in shown(), which the tests that compare it case by case clear first. A verdict on the text
 * closes the window, while a length warning leaves it open for correction.
 */
#include "checks/check_windows.hpp"

#include <QTest>

#include "checks/identifier_check_window.hpp"
#include "note_fixture.hpp"

namespace quarvesto::testing {
namespace {

using Open = void (*)(QWidget*, const ui::UiServices&, const QString&);

const QString kCodFiscLength =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCodFiscValid = QString::fromUtf8("Il codice fiscale digitato è VALIDO.");
const QString kCodFiscInvalid = QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO.");
const QString kIbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QString::fromUtf8("L'IBAN digitato è VALIDO.");
const QString kIbanInvalid = QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");
const QString kVatLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
const QString kVatInvalid = QString::fromUtf8(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
    "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");

// With an empty office the sentence ends in "Comune di .", which is the text expected for a valid
// number without a known office.
ShownMessage vatValid(const char* office) {
  return information(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                    "E' stato rilasciato dall'Ufficio IVA del Comune di %1.")
                         .arg(QString::fromUtf8(office)));
}

class CheckWindowsTest : public NoteWindowTest {
 protected:
  // Opens a check window as the note and employee windows do, on `callerText`,
  // and runs `drive` on it; returns the window's name.
  QString openCheck(Open open, const QString& callerText, const std::function<void(QWidget*)>& drive) {
    return driveModal([&] { open(notes, services.services(), callerText); }, drive);
  }
  // Closes the window with "Chiudi" when a verdict has not closed it already.
  static void closeIfOpen(QWidget* modal) {
    if (modal->isVisible()) QTest::mouseClick(find(modal, "btnChiudi"), Qt::LeftButton);
  }
  // findChildren also returns hidden windows, so one that was closed but not deleted counts as
  // left.
  bool noCheckWindowLeft() const { return notes->findChildren<IdentifierCheckWindow*>().isEmpty(); }
};

TEST_F(CheckWindowsTest, EachWindowOpensOnTheCallersTrimmedTextWithTheFocusInItsField) {
  struct Look {
    Open open;
    const char* window;
    const char* caption;
    const char* instruction;
    const char* field;
    int length;
  };
  // The lengths are those of an Italian tax code, IBAN and VAT number; the leading blank of each
  // caption belongs to the expected text.
  const Look kLooks[] = {
      {showTaxCodeCheck, "TfrmCodFisc", " Controllo codice fiscale",
       "Immettere il codice fiscale e premere il pulsante di controllo.", "txtCodFisc", 16},
      {showIbanCheck, "TfrmIban", " Controllo IBAN", "Immettere l'IBAN e premere il pulsante di controllo.", "txtIban",
       27},
      {showVatCheck, "TfrmPartitaIva", " Controllo partita IVA",
       "Immettere il numero di partita IVA e premere il pulsante di controllo.", "txtPartitaIva", 11},
  };
  for (const Look& look : kLooks) {
    // Blanks, a tab and a line end surround the text, of which 0123 must be left, its leading zero
    // kept. Digits alone suit all three fields, the VAT one included.
    const QString opened = openCheck(look.open, QStringLiteral(" \t 0123 \r\n"), [&](QWidget* modal) {
      EXPECT_EQ(modal->windowTitle(), QString::fromUtf8(look.caption));
      EXPECT_EQ(find<QLabel>(modal, "lblTitolo")->text(), QString::fromUtf8(look.instruction));
      auto* field = find<QLineEdit>(modal, look.field);
      ASSERT_NE(field, nullptr) << look.field;
      EXPECT_EQ(field->text(), "0123");
      EXPECT_EQ(QApplication::focusWidget(), field) << look.window;
      EXPECT_EQ(field->maxLength(), look.length);
      // Courier New may not be installed; QFontInfo gives the family really used, so both sides
      // resolve to the same substitute.
      EXPECT_EQ(QFontInfo(field->font()).family(), QFontInfo(QFont("Courier New")).family());
      EXPECT_EQ(field->font().pointSize(), 20);
      EXPECT_TRUE(field->font().bold());
      QTest::mouseClick(find(modal, "btnChiudi"), Qt::LeftButton);
    });
    EXPECT_EQ(opened, QString::fromLatin1(look.window));
  }
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(noCheckWindowLeft());
}

TEST_F(CheckWindowsTest, ControllaJudgesTheTypedTextAndClosesAfterAVerdict) {
  struct Case {
    Open open;
    const char* field;
    const char* typed;
    const char* judged;  // the field's text when "Controlla" is pressed
    ShownMessage message;
    bool staysOpen;
  };
  // Length comes first and the country does not count: the British IBAN with 22 characters gets
  // the length warning, the French one with 27 is valid. A hyphen passes the length check but not
  // the control. In the VAT numbers digits 8 to 10 name the office: 015 is Milano 1, 120 is
  // Bologna 2, 000 and 110 give none. The last digit is a Luhn check: the first ten of 12345670157
  // add up to 33 with every second one doubled (less 9 when above 9), so 7 must follow, and
  // 12345670156 is wrong.
  const Case kCases[] = {
      {showTaxCodeCheck, "txtCodFisc", "", "", warning(kCodFiscLength), true},
      {showTaxCodeCheck, "txtCodFisc", "RSSMRA85T10A562", "RSSMRA85T10A562", warning(kCodFiscLength), true},
      {showTaxCodeCheck, "txtCodFisc", "rssmra85t10a562s", "RSSMRA85T10A562S", information(kCodFiscValid), false},
      {showTaxCodeCheck, "txtCodFisc", "  BNCGVN70A01H501H ", "BNCGVN70A01H501H", information(kCodFiscValid), false},
      {showTaxCodeCheck, "txtCodFisc", "RSSMRA85T10A562T", "RSSMRA85T10A562T", warning(kCodFiscInvalid), false},
      {showIbanCheck, "txtIban", "", "", warning(kIbanLength), true},
      {showIbanCheck, "txtIban", "IT60X054281110100000012345", "IT60X054281110100000012345", warning(kIbanLength),
       true},
      {showIbanCheck, "txtIban", "GB82WEST12345698765432", "GB82WEST12345698765432", warning(kIbanLength), true},
      {showIbanCheck, "txtIban", "it60x0542811101000000123456", "IT60X0542811101000000123456", information(kIbanValid),
       false},
      {showIbanCheck, "txtIban", "FR7630006000011234567890189", "FR7630006000011234567890189", information(kIbanValid),
       false},
      {showIbanCheck, "txtIban", "IT60X0542811101000000123457", "IT60X0542811101000000123457", warning(kIbanInvalid),
       false},
      {showIbanCheck, "txtIban", "IT60-X054281110100000012345", "IT60-X054281110100000012345", warning(kIbanInvalid),
       false},
      {showVatCheck, "txtPartitaIva", "1234567015", "1234567015", warning(kVatLength), true},
      {showVatCheck, "txtPartitaIva", "12345670157", "12345670157", vatValid("Milano 1"), false},
      {showVatCheck, "txtPartitaIva", "12345671205", "12345671205", vatValid("Bologna 2"), false},
      {showVatCheck, "txtPartitaIva", "12345670009", "12345670009", vatValid(""), false},
      {showVatCheck, "txtPartitaIva", "12345671106", "12345671106", vatValid(""), false},
      {showVatCheck, "txtPartitaIva", "12345670156", "12345670156", warning(kVatInvalid), false},
  };
  for (const Case& c : kCases) {
    shown().clear();
    QString judged;
    bool open = false;
    bool focusInField = false;
    openCheck(c.open, QString(), [&](QWidget* modal) {
      auto* field = find<QLineEdit>(modal, c.field);
      // The window opens empty and the text is typed, so the field's own trimming and upper-casing
      // apply: rssmra85t10a562s is judged in capitals.
      QTest::keyClicks(field, QString::fromLatin1(c.typed));
      judged = field->text();
      QTest::mouseClick(find(modal, "btnControlla"), Qt::LeftButton);
      // Visibility and focus are read before closeIfOpen, which would hide a window still open and
      // move the focus.
      open = modal->isVisible();
      focusInField = QApplication::focusWidget() == field;
      closeIfOpen(modal);
    });
    EXPECT_EQ(judged, QString::fromLatin1(c.judged)) << c.typed;
    // Comparing the whole list also proves that only one message came up.
    EXPECT_EQ(shown(), std::vector{c.message}) << c.typed;
    EXPECT_EQ(open, c.staysOpen) << c.typed;
    if (c.staysOpen) {
      EXPECT_TRUE(focusInField) << c.typed;
    }
  }
  EXPECT_TRUE(noCheckWindowLeft());
}

// Esc closes every check window, also from its field, the digits-only one included.
TEST_F(CheckWindowsTest, EscClosesTheWindowFromItsField) {
  for (const auto& [open, field] : {std::pair<Open, const char*>{showTaxCodeCheck, "txtCodFisc"},
                                    std::pair<Open, const char*>{showIbanCheck, "txtIban"},
                                    std::pair<Open, const char*>{showVatCheck, "txtPartitaIva"}}) {
    bool closed = false;
    openCheck(open, QStringLiteral("123"), [&](QWidget* modal) {
      ASSERT_EQ(QApplication::focusWidget(), find(modal, field));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      // Read before closeIfOpen, which closes the window if Esc did not, so that a failing case
      // does not leave it open.
      closed = !modal->isVisible();
      closeIfOpen(modal);
    });
    EXPECT_TRUE(closed) << field;
  }
}

// Works from the caller's text and the keyboard alone: the first Enter may only move the focus,
// the second presses the button.
TEST_F(CheckWindowsTest, EnterMovesToControllaAndEnterThereChecks) {
  struct Case {
    Open open;
    const char* field;
    const char* callerText;
    ShownMessage message;
    bool staysOpen;
  };
  const Case kCases[] = {
      {showTaxCodeCheck, "txtCodFisc", "RSSMRA85T10A562S", information(kCodFiscValid), false},
      {showTaxCodeCheck, "txtCodFisc", "RSSMRA85", warning(kCodFiscLength), true},
      {showIbanCheck, "txtIban", "IT60X0542811101000000123456", information(kIbanValid), false},
      {showIbanCheck, "txtIban", "IT60", warning(kIbanLength), true},
      {showVatCheck, "txtPartitaIva", "12345670156", warning(kVatInvalid), false},
      {showVatCheck, "txtPartitaIva", "123", warning(kVatLength), true},
  };
  for (const Case& c : kCases) {
    shown().clear();
    openCheck(c.open, QString::fromLatin1(c.callerText), [&](QWidget* modal) {
      // Kept to compare the focus later: after a length warning it must be back in this field and
      // not on the button.
      QWidget* field = find(modal, c.field);
      enterHere();
      EXPECT_EQ(focused(), find(modal, "btnControlla")) << c.callerText;
      EXPECT_TRUE(shown().empty()) << c.callerText;
      EXPECT_EQ(find<QLineEdit>(modal, c.field)->text(), QString::fromLatin1(c.callerText));
      enterHere();
      EXPECT_EQ(modal->isVisible(), c.staysOpen) << c.callerText;
      if (c.staysOpen) {
        EXPECT_EQ(focused(), field) << c.callerText;
      }
      closeIfOpen(modal);
    });
    EXPECT_EQ(shown(), std::vector{c.message}) << c.callerText;
  }
}

TEST_F(CheckWindowsTest, TypedTextIsTrimmedAndUpperCasedKeepingTheCursor) {
  struct Folding {
    Open open;
    const char* name;
    int length;
  };
  // The VAT field is left out: it takes digits only and has its own test.
  for (const auto& [open, name, length] :
       {Folding{showTaxCodeCheck, "txtCodFisc", 16}, {showIbanCheck, "txtIban", 27}}) {
    // The init captures copy the structured bindings, which C++17 does not let a lambda capture by
    // themselves.
    openCheck(open, QString(), [&, name = name, length = length](QWidget* modal) {
      auto* field = find<QLineEdit>(modal, name);
      // A blank typed at either end goes at once; one inside stays.
      QTest::keyClicks(field, " rs sm ");
      // Each blank is at an end when it is typed: the one after "rs" is trimmed before "sm"
      // follows, so the letters join to RSSM.
      EXPECT_EQ(field->text(), "RSSM") << name;
      QTest::keyClick(field, Qt::Key_Home);
      QTest::keyClicks(field, "x");
      EXPECT_EQ(field->text(), "XRSSM") << name;
      // Rewriting the text in capitals must not send the cursor to the end: it stays behind the
      // new X.
      EXPECT_EQ(field->cursorPosition(), 1) << name;
      QTest::keyClick(field, Qt::Key_Home);
      QTest::keyClicks(field, " ");
      EXPECT_EQ(field->text(), "XRSSM") << name;
      EXPECT_EQ(field->cursorPosition(), 0) << name;
      QTest::keyClick(field, Qt::Key_Right);
      QTest::keyClicks(field, " ");
      EXPECT_EQ(field->text(), "X RSSM") << name;
      // With the cursor after X the blank lies between letters and is kept; the cursor moves past
      // it to 2.
      EXPECT_EQ(field->cursorPosition(), 2) << name;
      // Accented letters stay as they are.
      QTest::keyClick(field, Qt::Key_End);
      type(field, QString::fromUtf8("è"));
      EXPECT_EQ(field->text(), QString::fromUtf8("X RSSMè")) << name;
      QTest::keyClicks(field, QString(40, u'a'));
      // Seven characters are there already, so 9 of the 40 fit in the tax code field and 20 in the
      // IBAN field.
      EXPECT_EQ(field->text().size(), length) << name;
      QTest::mouseClick(find(modal, "btnChiudi"), Qt::LeftButton);
    });
  }
  EXPECT_TRUE(shown().empty());
}

TEST_F(CheckWindowsTest, TheVatFieldTakesOnlyDigitsUpToEleven) {
  QString afterTyping, afterEditing, atMost;
  openCheck(showVatCheck, QString(), [&](QWidget* modal) {
    auto* field = find<QLineEdit>(modal, "txtPartitaIva");
    // Letters, the blank and punctuation are dropped, leaving 12345.
    QTest::keyClicks(field, "1a2 B3-4.5/");
    afterTyping = field->text();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Left);
    // Backspace has left 1234 and Left has put the cursor before the 4, so 9 gives 12394. As Home
    // has no effect, 8 then follows the 9: 123984.
    QTest::keyClicks(field, "9");
    QTest::keyClick(field, Qt::Key_Home);  // swallowed: the cursor stays
    QTest::keyClicks(field, "8");
    afterEditing = field->text();
    // Six digits leave room for five more: 12345 goes in behind the 8, before the 4, and 67890 is
    // refused.
    QTest::keyClicks(field, "1234567890");
    atMost = field->text();
    QTest::mouseClick(find(modal, "btnChiudi"), Qt::LeftButton);
  });
  EXPECT_EQ(afterTyping, "12345");
  EXPECT_EQ(afterEditing, "123984");
  EXPECT_EQ(atMost, "12398123454");
  EXPECT_TRUE(shown().empty());
}

TEST_F(CheckWindowsTest, ALongerCallersTextCanOnlyBeShortened) {
  QString shortened, afterTyping;
  int cursor = -1;
  openCheck(showVatCheck, QStringLiteral("123456780157"), [&](QWidget* modal) {
    auto* field = find<QLineEdit>(modal, "txtPartitaIva");
    // Twelve digits are one too many but are kept. Four steps left from the end put the cursor at
    // 8, and Backspace removes the 8 before it, leaving the eleven digits of a valid number and
    // the cursor at 7.
    for (int left = 0; left < 4; ++left) QTest::keyClick(field, Qt::Key_Left);
    QTest::keyClick(field, Qt::Key_Backspace);
    shortened = field->text();
    cursor = field->cursorPosition();
    // Eleven digits are the limit, so the 9 is refused and the text stays as shortened.
    QTest::keyClicks(field, "9");
    afterTyping = field->text();
    QTest::mouseClick(find(modal, "btnControlla"), Qt::LeftButton);
  });
  EXPECT_EQ(shortened, "12345670157");
  EXPECT_EQ(cursor, 7);
  EXPECT_EQ(afterTyping, "12345670157");
  EXPECT_EQ(shown(), std::vector{vatValid("Milano 1")});
}

// The note window's check buttons open the check on the field's text, which
// stays as it was.
TEST_F(CheckWindowsTest, TheNoteWindowsButtonsOpenTheCheckOnTheirField) {
  struct Case {
    const char* button;
    const char* field;
    const char* text;
    const char* window;
    const char* windowField;
    const char* windowText;
    ShownMessage message;
  };
  // btnCodFisc chooses the window by the text: digits alone, blanks around them aside, open the
  // VAT check, while an empty text or one with a letter opens the tax code check. So 1234A stays
  // with the tax code and 12345670157 does not.
  const Case kCases[] = {
      {"btnIban", "txtIban", "IT60X0542811101000000123456", "TfrmIban", "txtIban", "IT60X0542811101000000123456",
       information(kIbanValid)},
      {"btnIban", "txtIban", " IT60X05428 ", "TfrmIban", "txtIban", "IT60X05428", warning(kIbanLength)},
      {"btnCodFisc", "txtCodFisc", "RSSMRA85T10A562S", "TfrmCodFisc", "txtCodFisc", "RSSMRA85T10A562S",
       information(kCodFiscValid)},
      {"btnCodFisc", "txtCodFisc", "", "TfrmCodFisc", "txtCodFisc", "", warning(kCodFiscLength)},
      {"btnCodFisc", "txtCodFisc", "1234A", "TfrmCodFisc", "txtCodFisc", "1234A", warning(kCodFiscLength)},
      {"btnCodFisc", "txtCodFisc", " 12345670157 ", "TfrmPartitaIva", "txtPartitaIva", "12345670157",
       vatValid("Milano 1")},
      // More digits than a VAT number has are kept whole and get the length message.
      {"btnCodFisc", "txtCodFisc", "1234567015712345", "TfrmPartitaIva", "txtPartitaIva", "1234567015712345",
       warning(kVatLength)},
  };
  for (const Case& c : kCases) {
    shown().clear();
    field(c.field)->setText(QString::fromLatin1(c.text));
    QString windowText;
    const QString opened = driveModal([&] { QTest::mouseClick(find(notes, c.button), Qt::LeftButton); },
                                      [&](QWidget* modal) {
                                        auto* checked = find<QLineEdit>(modal, c.windowField);
                                        ASSERT_NE(checked, nullptr) << c.windowField;
                                        windowText = checked->text();
                                        QTest::mouseClick(find(modal, "btnControlla"), Qt::LeftButton);
                                        closeIfOpen(modal);
                                      });
    EXPECT_EQ(opened, QString::fromLatin1(c.window)) << c.text;
    EXPECT_EQ(windowText, QString::fromLatin1(c.windowText)) << c.text;
    EXPECT_EQ(shown(), std::vector{c.message}) << c.text;
    // The note's field keeps its blanks: " IT60X05428 " is trimmed only in the check window.
    EXPECT_EQ(field(c.field)->text(), QString::fromLatin1(c.text));
  }
  EXPECT_TRUE(noCheckWindowLeft());
}

}  // namespace
}  // namespace quarvesto::testing
