/*
 * Checks the note search window and the window listing notes that are still open, driving them
 * with clicks and keys as a user would. In the common pattern a test stores notes, opens a window
 * through search() or openNotes(), and acts on it in a callback that runs while the window is
 * modal. Effects that outlive the window are asserted after it closes: the position and fields of
 * the note window, the messages in shown() and the reports in services.printing. Notes have to be
 * stored before the window opens, because its list is filled from the archive.
 */
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "core/list_line.hpp"
#include "core/search_criteria.hpp"
#include "list_window.hpp"
#include "note_fixture.hpp"
#include "notes/note_search_window.hpp"
#include "read_faults.hpp"

namespace quarvesto::testing {
namespace {

// With the defaults the note has an empty DataRie, so it counts as open. Two calls with the same
// arguments give the same field values, which lets a test rebuild an expected note instead of
// keeping the stored one.
TSchedaNota note(const char* number, const char* employee, const char* returned = "", const char* purpose = "Fiera") {
  TSchedaNota made;
  made.NumNota = number;
  made.Data = "02/03/2024";
  made.Dipendente = employee;
  made.TelCel = "3331234567";
  made.Scopo = purpose;
  made.DataRie = returned;
  made.ImportoTot = "10,00";
  return made;
}

class NoteListsTest : public NoteWindowTest {
 protected:
  // The order of the list becomes the order in the file, so in an empty archive the first note
  // gets position 1. Tests on row order and position() rely on this.
  void store(std::initializer_list<TSchedaNota> stored) {
    for (const auto& each : stored) archive().append(each);
  }
  static void typeInto(QWidget* window, const char* field, const QString& text) {
    auto* box = find<QLineEdit>(window, field);
    box->setFocus();
    type(box, text);
  }
  // Opens the search, types the criteria, presses "Cerca" and runs `then` on the results.
  QString search(const std::vector<std::pair<const char*, QString>>& criteria,
                 const std::function<void(QWidget*)>& then) {
    // driveModal clicks the button and hands the window that opens to the callback. The string it
    // returns names that window, for example "TfrmTrovaNote", and most callers can ignore it.
    return driveModal([this] { QTest::mouseClick(find(notes, "cmdTrova"), Qt::LeftButton); },
                      [&](QWidget* modal) {
                        for (const auto& [name, text] : criteria) typeInto(modal, name, text);
                        clickButton(modal, "btnCerca");
                        then(modal);
                        // A callback may already have closed the window, by a double click on a
                        // line or by Escape, so "btnChiudi" is pressed only while it is still up.
                        // An ASSERT that fails in the callback leaves just the callback, so the
                        // window still gets closed here.
                        if (modal->isVisible()) clickButton(modal, "btnChiudi");
                      });
  }
  // The counterpart of search() for the open notes: there is no criteria page, so the list is
  // ready as soon as the callback starts.
  QString openNotes(const std::function<void(QWidget*)>& then) {
    return driveModal([this] { QTest::mouseClick(find(notes, "cmdFogliAperti"), Qt::LeftButton); },
                      [&](QWidget* modal) {
                        then(modal);
                        if (modal->isVisible()) clickButton(modal, "btnChiudi");
                      });
  }
  // Expected lines come from noteListLine itself, so these tests settle which notes are listed and
  // in what order, not how a line is laid out.
  static QString lineOf(const TSchedaNota& made) { return QString::fromUtf8(noteListLine(made)); }
};

TEST_F(NoteListsTest, SearchListsTheNotesThatMeetEveryCriterionInFileOrder) {
  const auto rossi = note("1", "Rossi Mario", "", "Fiera di Milano");
  const auto bianchi = note("2", "Bianchi Anna", "", "Fiera di Milano");
  const auto rossiRoma = note("3", "Rossi Mario", "", "Cliente a Roma");
  store({rossi, bianchi, rossiRoma});
  QStringList withTwo, withNone, countTwo, countNone;
  // Only the first note passes both criteria: the second has another employee, the third another
  // purpose. The typed case differs from the stored case in both fields, so the match has to
  // ignore case.
  EXPECT_EQ(search({{"txtDipendente", "rossi"}, {"txtScopo", "FIERA"}},
                   [&](QWidget* modal) {
                     withTwo = lines(modal);
                     countTwo << countLine(modal);
                     // The label reads 2 while one line is listed: it does not follow the number
                     // of lines, which countLine reports.
                     EXPECT_EQ(find<QLabel>(modal, "lblConta")->text(), "2");
                     EXPECT_FALSE(find<QWidget>(modal, "panAvvio")->isVisible());
                     EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(modal, "txtTrova"));
                   }),
            "TfrmTrovaNote");
  EXPECT_EQ(withTwo, QStringList{lineOf(rossi)});
  EXPECT_EQ(countTwo, QStringList{"Il presente elenco contiene 1 schede."});
  // With no criteria typed, no note is filtered out.
  search({}, [&](QWidget* modal) {
    withNone = lines(modal);
    countNone << countLine(modal);
  });
  EXPECT_EQ(withNone, (QStringList{lineOf(rossi), lineOf(bianchi), lineOf(rossiRoma)}));
  EXPECT_EQ(countNone, QStringList{"Il presente elenco contiene 3 schede."});
  EXPECT_TRUE(shown().empty());
}

TEST_F(NoteListsTest, ACriterionIsSoughtWithItsTrailingBlank) {
  store({note("1", "Mario Rossi"), note("2", "Rossi Mario")});
  QStringList found;
  // "rossi " with its blank is found inside "Rossi Mario" but not in "Mario Rossi", where nothing
  // follows the surname. Trimming the criterion would list both notes.
  search({{"txtDipendente", "rossi "}}, [&](QWidget* modal) { found = lines(modal); });
  EXPECT_EQ(found, QStringList{lineOf(note("2", "Rossi Mario"))});
}

// Two notes that give the same line: each line opens its own note.
TEST_F(NoteListsTest, DoubleClickShowsTheRecordTheLineWasBuiltFrom) {
  const auto twin = note("7", "Rossi Mario");
  auto second = twin;
  // The destination does not appear in the list line, so the two lines stay equal while the
  // records can still be told apart once opened.
  second.Destinazione = "Torino";
  store({twin, second});
  for (int row : {0, 1}) {
    search({{"txtNumNota", "7"}}, [&](QWidget* modal) {
      ASSERT_EQ(lines(modal).size(), 2);
      EXPECT_EQ(lines(modal)[0], lines(modal)[1]);
      doubleClickLine(modal, row);
      EXPECT_FALSE(modal->isVisible());
    });
    // Rows count from 0 and positions from 1, so row 1 must open position 2. Looking the note up
    // by its number or its text would give the first twin for both rows.
    EXPECT_EQ(position(), QString::number(row + 1));
    EXPECT_EQ(field("txtDestinazione")->text(), row == 0 ? "" : "Torino");
  }
}

TEST_F(NoteListsTest, EnterOnASelectedLineOpensItsNote) {
  store({note("1", "Rossi Mario"), note("2", "Bianchi Anna")});
  search({}, [&](QWidget* modal) {
    QListView* view = list(modal);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Return);  // no line selected: nothing happens
    EXPECT_TRUE(modal->isVisible());
    QTest::keyClick(view, Qt::Key_Down);
    // The list has two lines, so after two Downs the selection is on the last one, row 1.
    QTest::keyClick(view, Qt::Key_Down);
    ASSERT_EQ(selectedRow(modal), 1);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_FALSE(modal->isVisible());
  });
  EXPECT_EQ(position(), "2");
  EXPECT_EQ(field("txtDipendente")->text(), "Bianchi Anna");
}

TEST_F(NoteListsTest, FindWalksWrapsAndStartsAgainOnANewText) {
  store({note("1", "Rossi Mario"), note("2", "Bianchi Anna"), note("3", "Rossi Luca"), note("4", "Verdi Carla")});
  search({}, [&](QWidget* modal) {
    auto* txtTrova = find<QLineEdit>(modal, "txtTrova");
    // From here on this lambda hides the fixture's find template, which is why the call inside it
    // is written testing::find. selectAll makes the new text replace the old one instead of being
    // added to it.
    const auto find = [&](const QString& text) {
      txtTrova->setFocus();
      txtTrova->selectAll();
      type(txtTrova, text);
      QTest::keyClick(txtTrova, Qt::Key_Return);  // Enter goes to "Trova"...
      EXPECT_EQ(QApplication::focusWidget(), testing::find<QWidget>(modal, "btnTrova"));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // ...which Enter presses
      return selectedRow(modal);
    };
    EXPECT_EQ(find("ROSSI"), 0);
    EXPECT_EQ(find("ROSSI"), 2);
    // "Rossi" stands on rows 0 and 2. Repeating the same text moves on from the selected row, so
    // the third press runs past the end and wraps to row 0.
    EXPECT_EQ(find("ROSSI"), 0);
    EXPECT_EQ(find("verdi"), 3);
    EXPECT_EQ(find("rossi"), 0);  // a new text starts from the first line again
    // A text that is not found leaves the selection where it was, on row 0, and the check after
    // the window closes shows that no message appears either.
    EXPECT_EQ(find("nessuno"), 0);
  });
  EXPECT_TRUE(shown().empty());
}

TEST_F(NoteListsTest, FindAndPrintOnAnEmptyList) {
  search({{"txtDipendente", "nessuno"}}, [&](QWidget* modal) {
    EXPECT_EQ(countLine(modal), "Il presente elenco contiene 0 schede.");
    clickButton(modal, "btnTrova");
    clickButton(modal, "btnStampa");
  });
  // The single message comes from "btnTrova". Printing an empty list is not refused: it raises no
  // message and still yields one report.
  EXPECT_EQ(shown(), (std::vector<ShownMessage>{
                         {ui::MessageKind::Plain, "Ricerca non applicabile: la lista non contiene nessuna voce."}}));
  ASSERT_EQ(services.printing.printed.size(), 1u);
}

TEST_F(NoteListsTest, PrintTakesTheTitleAndTheLinesShown) {
  const auto first = note("1", "Rossi Mario");
  const auto open = note("2", "Bianchi Anna");
  store({first, open});
  // Both windows print to the same service, so the order of these two calls decides that index 0
  // is the search report and index 1 the open notes.
  search({}, [&](QWidget* modal) { clickButton(modal, "btnStampa"); });
  openNotes([&](QWidget* modal) { clickButton(modal, "btnStampa"); });
  ASSERT_EQ(services.printing.printed.size(), 2u);
  // Gathers the texts of the items with one name across all pages, in page order. A title printed
  // twice would therefore show up as two entries and fail the comparison.
  const auto textsOf = [](const reports::PreparedReport& report, const QString& name) {
    QStringList texts;
    for (const auto& page : report.pages)
      for (const auto& item : page.items)
        if (item.name == name) texts << item.text;
    return texts;
  };
  EXPECT_EQ(textsOf(services.printing.printed[0], "txtTitolo"), QStringList{"Riepilogo Note Spese"});
  EXPECT_EQ(textsOf(services.printing.printed[0], "txtRiepilogo"), (QStringList{lineOf(first), lineOf(open)}));
  EXPECT_EQ(textsOf(services.printing.printed[1], "txtTitolo"), QStringList{"Riepilogo Note Spese non ancora chiuse"});
}

// A remark typed on two lines, or with a tab in it, keeps its list line one
// line long, its total in its column.
TEST_F(NoteListsTest, ALineBreakOrATabInAFieldIsShownAsABlank) {
  // The literal with \x0B is split in two because a hex escape takes in every hex digit after it,
  // and the "Ba" of "Bari" would be read as part of the number. The fourth note has no control
  // characters and serves as the reference for the column.
  const std::vector<TSchedaNota> kNotes = {note("1", "Rossi Mario", "", "Fiera\r\ndi Milano"),
                                           note("2", "Bianchi Anna", "", "Fiera\ndi Roma"),
                                           note("3", "Verdi\tLuca", "",
                                                "Fiera\tdi\x0B"
                                                "Bari"),
                                           note("4", "Neri Ada", "", "Fiera di Lecce")};
  store({kNotes[0], kNotes[1], kNotes[2], kNotes[3]});
  search({}, [&](QWidget* modal) {
    ASSERT_EQ(lines(modal).size(), 4);
    const qsizetype totalColumn = lines(modal)[3].indexOf(QStringLiteral("Tot."));
    for (int row = 0; row < 3; ++row) {
      // A blank for each control character: the total stays in its column.
      QString expected = lineOf(kNotes[static_cast<std::size_t>(row)]);
      // Replacement is one for one: "\r\n" becomes two blanks, not one. Collapsing the pair would
      // shorten the line and shift "Tot." to the left.
      for (QChar& c : expected)
        if (c.unicode() < 0x20) c = u' ';
      EXPECT_EQ(lines(modal)[row], expected);
      EXPECT_EQ(lines(modal)[row].indexOf(QStringLiteral("Tot.")), totalColumn) << row;
    }
    QListView* view = list(modal);
    // The height is measured against the font the model gives for the row, so the limit follows
    // the font in use. A row holding two lines of text would reach twice that height.
    const QFontMetrics metrics(view->model()->index(0, 0).data(Qt::FontRole).value<QFont>());
    EXPECT_LT(view->visualRect(view->model()->index(0, 0)).height(), 2 * metrics.height()) << "one line high";
  });
  // The stored text is untouched.
  EXPECT_EQ(archive().read(1).Scopo, "Fiera\r\ndi Milano");
}

// The second click of a double click on "Cerca" lands on "Stampa", which the
// results page puts where "Cerca" was: it must not print.
TEST_F(NoteListsTest, ADoubleClickOnCercaOnlySearches) {
  store({note("1", "Rossi Mario")});
  driveModal([this] { QTest::mouseClick(find(notes, "cmdTrova"), Qt::LeftButton); },
             [&](QWidget* modal) {
               clickButton(modal, "btnCerca");
               auto* stampa = find<QPushButton>(modal, "btnStampa");
               ASSERT_TRUE(stampa->isVisible());
               const QPointF middle = QRectF(stampa->rect()).center();
               // The events go straight to the button, and the first one is a double click with no
               // plain press before it, just as the second click of a pair arrives when the first
               // landed on another button.
               QMouseEvent second(QEvent::MouseButtonDblClick, middle, stampa->mapToGlobal(middle), Qt::LeftButton,
                                  Qt::LeftButton, Qt::NoModifier);
               QApplication::sendEvent(stampa, &second);
               // The release completes the click, since a push button normally acts on release.
               // Without it the test would pass even if the double click could print.
               QMouseEvent release(QEvent::MouseButtonRelease, middle, stampa->mapToGlobal(middle), Qt::LeftButton,
                                   Qt::NoButton, Qt::NoModifier);
               QApplication::sendEvent(stampa, &release);
               EXPECT_EQ(lines(modal).size(), 1);
               clickButton(modal, "btnChiudi");
             });
  EXPECT_TRUE(services.printing.printed.empty());
  EXPECT_TRUE(shown().empty());
}

TEST_F(NoteListsTest, APrinterFailureIsToldAndTheListStays) {
  store({note("1", "Rossi Mario")});
  // Has to be set before "btnStampa" is pressed. The failure ends in one warning and does not
  // close the results.
  services.printing.fails = true;
  search({}, [&](QWidget* modal) {
    clickButton(modal, "btnStampa");
    EXPECT_TRUE(modal->isVisible());
  });
  EXPECT_EQ(shown(), std::vector<ShownMessage>{warning("Attenzione: la stampa non è andata a buon fine.")});
}

// Each criterion of core's list in turn, as Enter goes round them: its box
// has the focus and only its frame shows.
TEST_F(NoteListsTest, CriteriaPageFramesTheFocusedFieldAndEnterGoesRound) {
  driveModal([this] { QTest::mouseClick(find(notes, "cmdTrova"), Qt::LeftButton); },
             [&](QWidget* modal) {
               EXPECT_TRUE(find<QWidget>(modal, "panAvvio")->isVisible());
               EXPECT_FALSE(find<QWidget>(modal, "panContainer")->isVisible());
               expectCentredOnTheScreen(modal);
               // Looks up the visible frames afresh on each call, because the focus moves between
               // calls. Hidden frames are found too and have to be filtered out.
               const auto shownFrames = [modal] {
                 std::vector<QWidget*> shown;
                 for (QWidget* frame : modal->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^effCampo"))))
                   if (frame->isVisible()) shown.push_back(frame);
                 return shown;
               };
               // The order of kNoteCriteria must match the order in which Enter moves the focus,
               // and each box must be named "txt" plus the criterion. A new criterion needs both a
               // box and a frame.
               for (const std::string_view criterion : kNoteCriteria) {
                 const QString box = QStringLiteral("txt") + QString::fromLatin1(criterion);
                 ASSERT_EQ(QApplication::focusWidget()->objectName(), box);
                 const std::vector<QWidget*> frames = shownFrames();
                 ASSERT_EQ(frames.size(), 1u) << box.toStdString();
                 // Qt gives each geometry relative to the widget's own parent, so this comparison
                 // holds only while the frame and the box share the same coordinates.
                 EXPECT_TRUE(frames[0]->geometry().contains(QApplication::focusWidget()->geometry()));
                 expectWholeFrame(frames[0]);
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                 EXPECT_FALSE(frames[0]->isVisible()) << box.toStdString();
               }
               // Enter on the last criterion leads back to the first box, not on to a button.
               EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtNumNota");
               // The busy text goes up as the button goes down, before the search.
               auto* cerca = find<QPushButton>(modal, "btnCerca");
               // Press and release are sent apart so that the label can be checked between them. A
               // single click would have run the search before the check.
               QTest::mousePress(cerca, Qt::LeftButton);
               EXPECT_TRUE(find<QWidget>(modal, "lblAttendere")->isVisible());
               QTest::mouseRelease(cerca, Qt::LeftButton);
               QTest::keyClick(modal, Qt::Key_Escape);
             });
}

TEST_F(NoteListsTest, EveryOpeningStartsAfresh) {
  store({note("1", "Rossi Mario")});
  // Leaves from the results page with a criterion typed, so both the page and the text would be
  // seen again if the window kept its state.
  search({{"txtDipendente", "rossi"}}, [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  driveModal([this] { QTest::mouseClick(find(notes, "cmdTrova"), Qt::LeftButton); },
             [&](QWidget* modal) {
               EXPECT_EQ(find<QLineEdit>(modal, "txtDipendente")->text(), "");
               EXPECT_TRUE(find<QWidget>(modal, "panAvvio")->isVisible());
               EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtNumNota");
               clickButton(modal, "btnAnnulla");
             });
  EXPECT_EQ(position(), "");
}

TEST_F(NoteListsTest, AnotherCallersTagOnlyClosesTheWindow) {
  store({note("1", "Rossi Mario")});
  TfrmTrovaNote dialog(notes, services.services(), archivePath());
  // The tag tells the window who opened it. With this value the double click still closes the
  // window but leaves no chosen record, although the line has a note behind it.
  dialog.writeTag("dipendenti");
  onNextModal([&] { dialog.exec(); },
              [&](QWidget* modal) {
                clickButton(modal, "btnCerca");
                doubleClickLine(modal, 0);
              });
  EXPECT_FALSE(dialog.chosenRecord());
}

TEST_F(NoteListsTest, OpenSummaryListsNotesWithoutReturnDateAndOpensTheOneClicked) {
  const auto open = note("1", "Rossi Mario");
  // A return date made only of blanks counts as no date, so this note is listed as open.
  const auto blanks = note("2", "Bianchi Anna", "   ");
  const auto closedTwin = note("1", "Rossi Mario", "05/03/2024");
  store({open, blanks, closedTwin});
  EXPECT_EQ(openNotes([&](QWidget* modal) {
              EXPECT_EQ(lines(modal), (QStringList{lineOf(open), lineOf(blanks)}));
              EXPECT_EQ(selectedRow(modal), -1);
              EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtTrova");
              doubleClickLine(modal, 0);
            }),
            "TfrmRiepAperti");
  // The open note, not its closed twin that comes later in the file.
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(field("txtDataRie")->text(), "");
}

TEST_F(NoteListsTest, OpenSummaryIsFilledOnEveryShowing) {
  store({note("1", "Rossi Mario")});
  openNotes([](QWidget* modal) { EXPECT_EQ(lines(modal).size(), 1); });
  // Closes the note by rewriting record 1 in place between the two openings. A list kept from the
  // first opening would still show it.
  auto closed = archive().read(1);
  closed.DataRie = "05/03/2024";
  archive().write(1, closed);
  openNotes([](QWidget* modal) {
    EXPECT_TRUE(lines(modal).isEmpty());
    clickButton(modal, "btnTrova");
  });
  EXPECT_EQ(shown(), (std::vector<ShownMessage>{
                         {ui::MessageKind::Plain, "Ricerca non applicabile: la lista non contiene nessuna voce."}}));
}

TEST_F(NoteListsTest, AnArchiveThatCannotBeReadIsTold) {
  // A directory under the archive's name exists but cannot be read as a file. No note may be
  // stored beforehand, because the name has to be free.
  std::filesystem::create_directory(archivePath());
  search({{"txtDipendente", "rossi"}}, [](QWidget* modal) {
    EXPECT_TRUE(find<QWidget>(modal, "panAvvio")->isVisible());
    // After the failed search the window stays on the criteria page with the busy text still up,
    // so "btnAnnulla" is the button used to leave.
    EXPECT_TRUE(find<QWidget>(modal, "lblAttendere")->isVisible());
    clickButton(modal, "btnAnnulla");
  });
  openNotes([](QWidget* modal) { EXPECT_TRUE(lines(modal).isEmpty()); });
  const ShownMessage access{ui::MessageKind::Plain, kAccessMessage};
  // One message from each window, the search first and then the open notes.
  EXPECT_EQ(withoutFileLine(shown(), archivePath()), (std::vector<ShownMessage>{access, access}));
}

TEST_F(NoteListsTest, OpenSummaryKeepsTheLinesReadBeforeAFailure) {
  constexpr int kNotes = 100;
  for (int n = 1; n <= kNotes; ++n) archive().append(note(std::to_string(n).c_str(), "Rossi Mario"));
  // The disk fails under the last record: the blocks read before it are kept.
  FailingReads failing(archivePath(), (kNotes - 1) * TSchedaNota::kSize);
  ::testing::internal::CaptureStderr();
  QStringList kept;
  openNotes([&](QWidget* modal) { kept = lines(modal); });
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(withoutFileLine(shown(), archivePath()),
            (std::vector<ShownMessage>{{ui::MessageKind::Plain, kAccessMessage}}));
  ASSERT_GT(kept.size(), 0);
  // The exact number kept depends on the size of the blocks read, so only the bounds are checked:
  // some lines, but fewer than 100. The loop then shows that they are the first notes in file
  // order, with none skipped.
  ASSERT_LT(kept.size(), kNotes);
  for (int row = 0; row < kept.size(); ++row)
    EXPECT_EQ(kept[row], lineOf(note(std::to_string(row + 1).c_str(), "Rossi Mario")));
}

TEST_F(NoteListsTest, AMissingArchiveGivesAnEmptyListAndIsCreated) {
  // Does nothing if the file is not there, so the test holds whether or not the fixture has
  // created it. Unlike an unreadable archive, a missing one leads to the results page with a count
  // of 0.
  std::filesystem::remove(archivePath());
  search({}, [](QWidget* modal) { EXPECT_EQ(countLine(modal), "Il presente elenco contiene 0 schede."); });
  EXPECT_TRUE(std::filesystem::is_regular_file(archivePath()));
}

}  // namespace
}  // namespace quarvesto::testing
