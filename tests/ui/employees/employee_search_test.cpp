/*
 * Checks the employee search opened from the note window by clicking, typing and pressing keys as
 * a user would. Employees are appended to the archive first, because the search reads them from
 * there; then a helper opens the modal dialog, runs the search and hands the open dialog to a
 * callback. Choosing a line closes the dialog and copies the employee into the note, so the note's
 * fields are compared after it has closed. Several tests store employees out of alphabetical
 * order, so that a row of the list and a record of the file cannot be mixed up unnoticed.
 */
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/list_line.hpp"
#include "employees/employee_search_window.hpp"
#include "list_window.hpp"
#include "note_fixture.hpp"

namespace quarvesto::testing {
namespace {

// Callers vary only the name, the IBAN and the tax code. Two employees made with the same name
// therefore agree in all their other texts, which the test with equal lines relies on.
TSchedaDipendente employee(const char* name, const char* iban = "IT60X0542811101000000123456",
                           const char* taxCode = "RSSMRA80A01A944X") {
  TSchedaDipendente made;
  made.Dipendente = name;
  made.Cel = "3331234567";
  made.Qualifica = "Impiegato";
  made.Reparto = "Amministrazione";
  made.Disponibilita = "Trasferte in Italia";
  made.Iban = iban;
  made.CodFisc = taxCode;
  made.Email = "ufficio@example.it";
  return made;
}

// The expected line comes from employeeListLine, so the tests check which employees are listed and
// in what order, while the layout of a line can change without touching them.
QString lineOf(const TSchedaDipendente& made) {
  return QString::fromUtf8(employeeListLine(made));
}

// The note window with employees in the employee archive; the search is
// opened with the note window's green arrow.
class EmployeeSearchTest : public NoteWindowTest {
 protected:
  // Records are appended in the order given, so the first employee of the list becomes the first
  // record of an empty archive. Call it before search: a test that never calls it works on an
  // archive file that does not exist yet.
  void store(std::initializer_list<TSchedaDipendente> employees) {
    for (const auto& each : employees) EmployeeArchive(folder.employeeArchive()).append(each);
  }
  // Opens the search from the note window, types the criteria, presses
  // "Cerca" and runs `then` on the results.
  QString search(const std::vector<std::pair<const char*, QString>>& criteria,
                 const std::function<void(QWidget*)>& then) {
    // The click does not return until the dialog closes, so everything done to the dialog has to
    // happen in the second callback. The returned text is the name of the dialog that opened, such
    // as "TfrmTrovaDipendenti".
    return driveModal([this] { QTest::mouseClick(find(notes, "btnDipendente"), Qt::LeftButton); },
                      [&](QWidget* modal) {
                        for (const auto& [name, text] : criteria) {
                          auto* box = find<QLineEdit>(modal, name);
                          box->setFocus();
                          type(box, text);
                        }
                        clickButton(modal, "btnCerca");
                        then(modal);
                        // Importing a line closes the dialog and leaves nothing to press.
                        // Otherwise it must be closed here, because the click that opened it waits
                        // for the dialog to end.
                        if (modal->isVisible()) clickButton(modal, "btnChiudi");
                      });
  }
};

// File order: Verdi, Rossi Mario, Bianchi, rossi Luca. Case-blind, "rossi
// Luca" comes before "Rossi Mario", which a plain comparison would put first.
TEST_F(EmployeeSearchTest, ListsTheEmployeesFoundInTheOrderOfTheirLines) {
  const auto verdi = employee("Verdi Carla"), rossiMario = employee("Rossi Mario"), bianchi = employee("Bianchi Anna"),
             rossiLuca = employee("rossi Luca");
  store({verdi, rossiMario, bianchi, rossiLuca});
  QStringList withOne, withNone, counts;
  // "ROSS" is part of both "Rossi Mario" and "rossi Luca", so two of the four employees are found:
  // the criterion matches a part of the name and ignores case.
  EXPECT_EQ(search({{"txtDipendente", "ROSS"}},
                   [&](QWidget* modal) {
                     withOne = lines(modal);
                     counts << countLine(modal);
                     EXPECT_EQ(find<QLabel>(modal, "lblConta")->text(), "1");
                     EXPECT_FALSE(find<QWidget>(modal, "panAvvio")->isVisible());
                     EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(modal, "txtTrova"));
                   }),
            "TfrmTrovaDipendenti");
  // With no criteria typed the search keeps all four employees, which shows the order of the whole
  // list: Bianchi, rossi Luca, Rossi Mario, Verdi.
  search({}, [&](QWidget* modal) {
    withNone = lines(modal);
    counts << countLine(modal);
  });
  EXPECT_EQ(withOne, (QStringList{lineOf(rossiLuca), lineOf(rossiMario)}));
  EXPECT_EQ(withNone, (QStringList{lineOf(bianchi), lineOf(rossiLuca), lineOf(rossiMario), lineOf(verdi)}));
  EXPECT_EQ(counts,
            (QStringList{"Il presente riepilogo contiene 2 schede", "Il presente riepilogo contiene 4 schede"}));
  EXPECT_TRUE(shown().empty());
}

// Two employees that give the same line: each line brings its own employee,
// and only the four fields change in the note, which is not saved.
TEST_F(EmployeeSearchTest, DoubleClickImportsTheRecordTheLineWasBuiltFrom) {
  // The twins differ in IBAN and tax code alone. Neither shows in the line, so the two lines are
  // equal and only the fields copied to the note tell which record was taken.
  const TSchedaDipendente twins[] = {employee("Rossi Mario", "IT02L1234512345123456789012", "RSRLWX43Y41X667P"),
                                     employee("Rossi Mario", "IT40S0542811101000000123456", "RSOPJR42E24Y109W")};
  store({employee("Bianchi Anna"), twins[0], twins[1]});
  fillMandatory();
  field("txtDipendente")->setText("Verdi Carla");
  field("txtTelCel")->setText("3470000000");
  field("txtScopo")->setText("Fiera");
  setPosition("3");
  // Bianchi sorts first and takes row 0, so the twins stand in rows 1 and 2 and row - 1 is the
  // index in the array. The expected texts are read again on each pass, so the second import
  // starts from a note that already holds the first twin.
  for (int row : {1, 2}) {
    auto expected = fieldTexts();
    const TSchedaDipendente& chosen = twins[row - 1];
    expected["txtDipendente"] = "Rossi Mario";
    expected["txtTelCel"] = "3331234567";
    expected["txtIban"] = QString::fromUtf8(chosen.Iban);
    expected["txtCodFisc"] = QString::fromUtf8(chosen.CodFisc);
    search({}, [&](QWidget* modal) {
      // A failed ASSERT leaves only this lambda, not the test; search then still finds the dialog
      // open and closes it.
      ASSERT_EQ(lines(modal)[1], lines(modal)[2]);
      doubleClickLine(modal, row);
      EXPECT_FALSE(modal->isVisible());
    });
    EXPECT_EQ(fieldTexts(), expected) << row;
  }
  EXPECT_EQ(position(), "3");
  EXPECT_EQ(archive().count(), 0u);
  EXPECT_TRUE(shown().empty());
}

// The dialog is built directly here, without the note window's button, so that its tag can be set.
// Blanks around the tag are ignored but its case counts: " dipendenti " takes the record,
// "Dipendenti" takes none.
TEST_F(EmployeeSearchTest, TheTagDecidesWhetherTheChosenRecordIsTaken) {
  store({employee("Rossi Mario"), employee("Bianchi Anna")});
  struct Case {
    const char* tag;
    std::optional<std::size_t> chosen;  // double-clicking the second line, Rossi Mario
  };
  const Case kCases[] = {{"dipendenti", 1}, {" dipendenti ", 1}, {"notespese", 1}, {"Dipendenti", std::nullopt}};
  for (const Case& c : kCases) {
    TfrmTrovaDipendenti dialog(notes, services.services(), folder.employeeArchive());
    dialog.writeTag(QString::fromLatin1(c.tag));
    // The callback is registered before exec, which blocks until the dialog closes. Rossi Mario is
    // stored first but sorts after Bianchi Anna, hence the double click on row 1.
    onNextModal([&] { dialog.exec(); },
                [&](QWidget* modal) {
                  clickButton(modal, "btnCerca");
                  doubleClickLine(modal, 1);
                });
    EXPECT_EQ(dialog.chosenRecord(), c.chosen) << c.tag;
  }
}

// The second line shown is the first record of the file.
TEST_F(EmployeeSearchTest, EnterOnASelectedLineImportsItsEmployee) {
  store({employee("Rossi Mario", "IT02L1234512345123456789012"), employee("Bianchi Anna")});
  search({}, [&](QWidget* modal) {
    QListView* view = list(modal);
    // Focus given without a reason selects no line, unlike the Tab reason used in the next test.
    // That is what makes the first Enter a case of its own.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);  // no line selected: nothing happens
    EXPECT_TRUE(modal->isVisible());
    QTest::keyClick(view, Qt::Key_End);
    ASSERT_EQ(selectedRow(modal), 1);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(modal->isVisible());
  });
  EXPECT_EQ(field("txtDipendente")->text(), "Rossi Mario");
  EXPECT_EQ(field("txtIban")->text(), "IT02L1234512345123456789012");
}

// Reached with Tab, the list selects its first line: Enter imports it. The
// list is named by its title.
TEST_F(EmployeeSearchTest, TabIntoTheListSelectsALineForEnter) {
  store({employee("Rossi Mario"), employee("Bianchi Anna")});
  search({}, [&](QWidget* modal) {
    QListView* view = list(modal);
    EXPECT_FALSE(view->accessibleName().isEmpty());
    // The reason is passed explicitly because the list selects its first line when the focus
    // arrives by Tab. Row 0 is Bianchi Anna, the second record of the file.
    view->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(selectedRow(modal), 0);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(modal->isVisible());
  });
  EXPECT_EQ(field("txtDipendente")->text(), "Bianchi Anna");
}

// The find walks the lines in the order shown, not in the order of the file.
TEST_F(EmployeeSearchTest, FindWalksTheListShown) {
  store({employee("Verdi Carla"), employee("Rossi Mario"), employee("Bianchi Anna"), employee("rossi Luca")});
  search({}, [&](QWidget* modal) {
    auto* txtTrova = find<QLineEdit>(modal, "txtTrova");
    // Selecting the old text first makes the typing replace it. Two Enters are needed: the first
    // moves the focus to the button, so the second must go to whatever widget has the focus by
    // then.
    const auto find = [&](const QString& text) {
      txtTrova->setFocus();
      txtTrova->selectAll();
      type(txtTrova, text);
      QTest::keyClick(txtTrova, Qt::Key_Return);                     // Enter goes to "Trova"...
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // ...which Enter presses
      return selectedRow(modal);
    };
    // The rows shown are 0 Bianchi, 1 rossi Luca, 2 Rossi Mario and 3 Verdi. Repeating "ROSSI"
    // gives 1, then 2, then wraps round to 1; in file order Rossi Mario would have come first.
    EXPECT_EQ(find("ROSSI"), 1);
    EXPECT_EQ(find("ROSSI"), 2);
    EXPECT_EQ(find("ROSSI"), 1);
    EXPECT_EQ(find("verdi"), 3);
  });
  EXPECT_TRUE(shown().empty());
}

// Nothing is stored, so there is no archive file when the search starts. The search creates it and
// shows an empty list instead of an error, and the find answers with a message.
TEST_F(EmployeeSearchTest, AMissingArchiveGivesAnEmptyListWhereFindHasNothingToFind) {
  search({}, [&](QWidget* modal) {
    EXPECT_EQ(countLine(modal), "Il presente riepilogo contiene 0 schede");
    clickButton(modal, "btnTrova");
  });
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.employeeArchive()));
  EXPECT_EQ(shown(), (std::vector<ShownMessage>{
                         {ui::MessageKind::Plain, "Ricerca non applicabile: la lista non contiene nessuna voce."}}));
}

TEST_F(EmployeeSearchTest, PrintTakesTheTitleAndTheLinesShown) {
  const auto rossi = employee("Rossi Mario"), bianchi = employee("Bianchi Anna");
  store({rossi, bianchi});
  search({}, [&](QWidget* modal) { clickButton(modal, "btnStampa"); });
  ASSERT_EQ(services.printing.printed.size(), 1u);
  // Items are gathered over all pages of the report. One single title is expected, so the two
  // lines also have to fit on one page.
  QStringList title, body;
  for (const auto& page : services.printing.printed[0].pages)
    for (const auto& item : page.items) {
      if (item.name == "txtTitolo") title << item.text;
      if (item.name == "txtRiepilogo") body << item.text;
    }
  EXPECT_EQ(title, QStringList{"Riepilogo schede dipendenti in archivio"});
  EXPECT_EQ(body, (QStringList{lineOf(bianchi), lineOf(rossi)}));
}

TEST_F(EmployeeSearchTest, AnArchiveThatCannotBeReadIsTold) {
  // A directory standing where the archive file should be makes opening it fail, whatever rights
  // the user running the tests has.
  std::filesystem::create_directory(folder.employeeArchive());
  ::testing::internal::CaptureStderr();
  // The failed search stays on the criteria page, so the dialog is closed with "btnAnnulla" here.
  // The search helper then finds it hidden and does not press "btnChiudi".
  search({{"txtDipendente", "rossi"}}, [](QWidget* modal) {
    EXPECT_TRUE(find<QWidget>(modal, "panAvvio")->isVisible());
    clickButton(modal, "btnAnnulla");
  });
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(withoutFileLine(shown(), folder.employeeArchive()),
            (std::vector<ShownMessage>{{ui::MessageKind::Plain, kAccessMessage}}));
}

// The archive goes away between the search and the import: the note stays as it was.
TEST_F(EmployeeSearchTest, AnEmployeeThatCannotBeReadLeavesTheNote) {
  store({employee("Rossi Mario")});
  fillMandatory();
  field("txtDipendente")->setText("Bianchi Anna");
  const auto before = fieldTexts();
  ::testing::internal::CaptureStderr();
  // The lines are already shown when the file is replaced by a directory, so the import fails only
  // because it reads the record again on the double click. The failure goes to stderr and no
  // message is shown.
  search({}, [&](QWidget* modal) {
    std::filesystem::remove(folder.employeeArchive());
    std::filesystem::create_directory(folder.employeeArchive());
    doubleClickLine(modal, 0);
  });
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(fieldTexts(), before);
  EXPECT_TRUE(shown().empty());
}

// The criteria page: the frames keep their own numbers around the Enter ring,
// the busy text goes up as "Cerca" goes down; Esc closes, and the next opening
// starts afresh.
// Every line is as wide as the longest, and the list scrolls sideways to the
// end of it, whichever line comes last.
TEST_F(EmployeeSearchTest, ALineLongerThanTheLastIsShownWholeAndScrolledToItsEnd) {
  // The long line sorts first and the short one last, so a width taken from the last line alone
  // would cut the text.
  auto available = employee("Rossi Mario");
  available.Disponibilita = std::string(180, 'x') + " fine";
  store({available, employee("Verdi Anna")});
  search({}, [&](QWidget* modal) {
    QListView* view = list(modal);
    // The text is measured with the font the model gives for the line, since another font would
    // give another width.
    const QFontMetrics metrics(view->model()->index(0, 0).data(Qt::FontRole).value<QFont>());
    const int longest = metrics.horizontalAdvance(lines(modal)[0]);
    // Guards the premise of the test: a line that is not really long would pass the checks below
    // without proving anything.
    ASSERT_GT(longest, 1600);
    for (int row : {0, 1}) EXPECT_GE(view->visualRect(view->model()->index(row, 0)).width(), longest) << "line " << row;
    // The largest scroll position plus the visible width is the rightmost pixel the user can
    // reach.
    EXPECT_GE(view->horizontalScrollBar()->maximum() + view->viewport()->width(), longest);
    EXPECT_EQ(view->textElideMode(), Qt::ElideNone);
  });
}

TEST_F(EmployeeSearchTest, EveryOpeningStartsAfreshAndEscCloses) {
  // Fields in the order Enter visits them, each with the frame shown while it has the focus. The
  // frame numbers do not follow that order: the third field goes with effCampo09.
  const std::pair<const char*, const char*> kRing[] = {
      {"txtDipendente", "effCampo01"}, {"txtDataNasc", "effCampo02"}, {"txtCittadinanza", "effCampo09"},
      {"txtLuogoNasc", "effCampo10"},  {"txtCodFisc", "effCampo05"},  {"txtDisponibilita", "effCampo06"},
      {"txtQualifica", "effCampo07"},  {"txtReparto", "effCampo08"},  {"txtMansioni", "effCampo03"},
      {"txtNote", "effCampo04"}};
  store({employee("Rossi Mario")});
  const auto before = fieldTexts();
  search({{"txtDipendente", "rossi"}}, [](QWidget* modal) {
    QTest::keyClick(modal, Qt::Key_Escape);
    EXPECT_FALSE(modal->isVisible());
  });
  // The modal is driven directly because the search helper would press "btnCerca" at once, while
  // this test needs the criteria page. The "rossi" typed in the first opening must be gone.
  driveModal([this] { QTest::mouseClick(find(notes, "btnDipendente"), Qt::LeftButton); },
             [&](QWidget* modal) {
               EXPECT_EQ(modal->windowTitle(), " Trova schede dipendenti in archivio");
               EXPECT_TRUE(find<QWidget>(modal, "panAvvio")->isVisible());
               EXPECT_FALSE(find<QWidget>(modal, "panContainer")->isVisible());
               EXPECT_EQ(find<QLineEdit>(modal, "txtDipendente")->text(), "");
               expectCentredOnTheScreen(modal);
               for (const auto& [field, frame] : kRing) {
                 ASSERT_EQ(QApplication::focusWidget()->objectName(), field);
                 EXPECT_TRUE(find<QWidget>(modal, frame)->isVisible()) << frame;
                 expectWholeFrame(find<QWidget>(modal, frame));
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                 EXPECT_FALSE(find<QWidget>(modal, frame)->isVisible()) << frame;
               }
               EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtDipendente");
               auto* cerca = find<QPushButton>(modal, "btnCerca");
               // Press and release are sent apart: the busy text has to be up while the button is
               // still held, before the click that starts the search is complete.
               QTest::mousePress(cerca, Qt::LeftButton);
               EXPECT_TRUE(find<QWidget>(modal, "lblAttendere")->isVisible());
               QTest::mouseRelease(cerca, Qt::LeftButton);
               QTest::keyClick(modal, Qt::Key_Escape);
               EXPECT_FALSE(modal->isVisible());
             });
  EXPECT_EQ(fieldTexts(), before);
}

}  // namespace
}  // namespace quarvesto::testing
