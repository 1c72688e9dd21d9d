/*
 * Tests the window where the user picks the year of the expense notes. The fixture logs in, opens
 * the year menu with a click on the launcher and keeps pointers to its controls and to the note
 * window. The tests then put a year in the field, press the button and look at three traces of the
 * result: the visible window, the archive file of the note window and the text of a hidden label.
 * A refused year must leave all three as they were.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app_fixture.hpp"
#include "gui.hpp"
#include "notes/note_window.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto::testing {
namespace {

using ui::MainWindow;

const ShownMessage kYearWarning{ui::MessageKind::Warning,
                                QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.")};

class YearMenuTest : public AppTest {
 protected:
  YearMenuTest() {
    logIn(QString::fromLatin1(kPassword));
    click(MainWindow::Launcher, "btnApp02");
    menu = window(MainWindow::YearMenu);
    year = find<QLineEdit>(menu, "txtAnnoPreventivi");
    tag = find<QLabel>(menu, "lblMemory");
    // The note window is fetched while still hidden, so that a test can see whether it has been
    // given an archive yet.
    notes = static_cast<TfrmNoteSpese*>(window(MainWindow::Notes));
  }

  QWidget* menu;
  QLineEdit* year;
  QLabel* tag;
  TfrmNoteSpese* notes;
};

TEST_F(YearMenuTest, OffersTheCurrentYearWithTheFocusInIt) {
  EXPECT_EQ(year->text(), "2024");
  EXPECT_EQ(QApplication::focusWidget(), year);
  EXPECT_EQ(tag->text(), "avvio");
  EXPECT_TRUE(tag->isHidden());
  EXPECT_TRUE(menu->windowState() & Qt::WindowMaximized);
}

// "Apri" with the focus is outlined dark, so that the keyboard's place is seen.
TEST_F(YearMenuTest, ApriShowsWhenItHasTheFocus) {
  auto* apri = find<QPushButton>(menu, "btnApriPreventivi");
  // Takes a new picture at each call and reads the leftmost pixel at half height, which lies on
  // the outline.
  const auto edge = [apri] { return QColor(apri->grab().toImage().pixel(0, apri->height() / 2)); };
  // Measured while the year field still has the focus.
  const int unfocused = edge().lightness();
  apri->setFocus();
  QApplication::processEvents();
  EXPECT_LT(edge().lightness(), 60);
  // With a focused edge of 50, for example, the unfocused one must be above 90.
  EXPECT_GT(unfocused, edge().lightness() + 40);
}

TEST_F(YearMenuTest, YearThatIsNotFourDigitsIsRefused) {
  // Too short, a letter, a space at either end, empty, and four full-width digits, which Unicode
  // counts as digits though they are not ASCII. They are put in with setText because typing would
  // drop the letters and spaces.
  for (const char* text : {"24", "20a4", "202 ", " 202", "", "２０２４"}) {
    services.messages.shown.clear();
    year->setText(QString::fromUtf8(text));
    // Takes the focus out of the field, so that finding it there afterwards shows that the refusal
    // moved it back.
    find<QPushButton>(menu, "btnApriPreventivi")->setFocus();
    click(MainWindow::YearMenu, "btnApriPreventivi");
    EXPECT_EQ(services.messages.shown, (std::vector{kYearWarning})) << text;
    EXPECT_EQ(visibleWindow(), MainWindow::YearMenu);
    EXPECT_EQ(QApplication::focusWidget(), year);
    EXPECT_TRUE(notes->archiveFile().empty());
    EXPECT_EQ(tag->text(), "avvio");
  }
}

TEST_F(YearMenuTest, ApriHandsTheYearsArchiveToTheNoteWindow) {
  // The field already holds four digits and would take no more.
  year->clear();
  type(year, QStringLiteral("2023"));
  click(MainWindow::YearMenu, "btnApriPreventivi");
  EXPECT_TRUE(services.messages.shown.empty());
  EXPECT_EQ(visibleWindow(), MainWindow::Notes);
  EXPECT_EQ(notes->archiveFile(), folder.root() / "2023.nsd");
  EXPECT_EQ(find<QLabel>(notes, "lblFile")->text(), ui::fromPath(notes->archiveFile()));
  EXPECT_TRUE(find<QLabel>(notes, "lblFile")->isHidden());
  EXPECT_EQ(notes->windowTitle(), " Quarvesto - Archivio Note Spese anno 2023");
  EXPECT_EQ(tag->text(), "notespese");
}

TEST_F(YearMenuTest, ComingBackOffersTheCurrentYearAgainWithTheTagAtAvvio) {
  year->setText(QStringLiteral("1999"));
  click(MainWindow::YearMenu, "btnApriPreventivi");
  click(MainWindow::Notes, "cmdEsci");
  click(MainWindow::Launcher, "imgApp02");
  EXPECT_EQ(year->text(), "2024");
  EXPECT_EQ(tag->text(), "avvio");
  // The year is read from the clock at each opening, not once when the program starts.
  services.clock.date = QDate(2031, 1, 2);
  menu->close();
  click(MainWindow::Launcher, "imgApp02");
  EXPECT_EQ(year->text(), "2031");
}

TEST_F(YearMenuTest, YearFieldTakesOnlyDigitsAndEnterMovesToApriWithoutPressingIt) {
  year->clear();
  // The letter, the space and the tab are dropped, which leaves 2, 0, 2 and 5; the further digit
  // typed below finds the field full.
  type(year, QStringLiteral("2a0 2\t5"));
  EXPECT_EQ(year->text(), "2025");
  type(year, QStringLiteral("6"));
  EXPECT_EQ(year->text(), "2025");
  QTest::keyClick(year, Qt::Key_Return);
  auto* apri = find<QPushButton>(menu, "btnApriPreventivi");
  EXPECT_EQ(QApplication::focusWidget(), apri);
  EXPECT_EQ(visibleWindow(), MainWindow::YearMenu);
  EXPECT_TRUE(notes->archiveFile().empty());
  // Enter on the button itself opens.
  QTest::keyClick(apri, Qt::Key_Return);
  EXPECT_EQ(visibleWindow(), MainWindow::Notes);
  EXPECT_EQ(notes->archiveFile(), folder.root() / "2025.nsd");
}

}  // namespace
}  // namespace quarvesto::testing
