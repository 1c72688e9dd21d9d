/*
 * Works the expense note window from the keyboard: filling in and saving a whole note, the paths
 * that Enter and Tab take, the keys each kind of field accepts or swallows, the date dialog, and
 * the window's shortcuts. Keys go to whichever widget has the focus, so the order of the steps in
 * a test is itself part of what is checked. A test that opens a dialog passes driveModal one
 * callback that presses the key and one that acts on the dialog and closes it; an empty name
 * returned means that none came up. The clock is fixed, which makes today's date a constant.
 */
#include <QCalendarWidget>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include "note_fixture.hpp"
#include "notes/date_dialog.hpp"
#include "notes/note_fields.hpp"
#include "ui/commands/note_commands.hpp"
#include "ui/high_contrast.hpp"

namespace quarvesto::testing {
namespace {

class NoteKeysTest : public NoteWindowTest {
 protected:
  // Opens the date dialog from the focused date field with a letter, picks
  // `date` and imports it.
  QString pickDate(QDate date) {
    // A date field has to hold the focus, as the D is sent to whatever widget has it. The letter
    // is not written into the field.
    return driveModal([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_D); },
                      [&](QWidget* modal) {
                        find<QCalendarWidget>(modal, "calAppuntamenti")->setSelectedDate(date);
                        QTest::mouseClick(find(modal, "btnImportaData"), Qt::LeftButton);
                      });
  }
};

TEST_F(NoteKeysTest, ANoteTypedWithTheKeyboardOnlyIsStoredAsTyped) {
  // No field is focused first: a window just opened must already have the focus in the note's
  // number.
  typeHere(QStringLiteral("41"));
  enterHere();
  enterHere();  // the issue date stays today's
  EXPECT_EQ(pickDate(QDate(2024, 5, 13)), "TfrmCalendario");
  // The import leaves the focus in the date field it filled, so one Enter leads to the next field.
  enterHere();
  EXPECT_EQ(pickDate(QDate(2024, 5, 15)), "TfrmCalendario");
  enterHere();
  // One entry for each field in the order Enter visits them, from the office to the attachment
  // count. An empty entry passes its field without typing, so leaving one out would shift the
  // later texts into the wrong fields.
  const char* kTyped[] = {
      "Sede di Bologna",
      "Rossi Mario",
      "333 1234567",
      "it60x0542811101000000123456",
      "rssmra80a01a944x",
      "Biglietti treno",
      "45,5",
      "Ricevute pranzo",
      "12",
      "",
      "",
      "Taxi",
      "Ricevuta taxi",
      "18,004",
      "",
      "",
      "",
      "",
      "",
      "",
      "3",
  };
  for (const char* text : kTyped) {
    typeHere(QString::fromUtf8(text));
    enterHere();
  }
  ASSERT_EQ(focused()->objectName(), "btnCalcolaImporti");
  // On the button Enter computes the total and leaves the focus there, so Tab is needed to go on
  // to the total field.
  enterHere();
  QTest::keyClick(focused(), Qt::Key_Tab);
  ASSERT_EQ(focused(), field("txtImportoTot"));
  enterHere();
  for (const char* text : {"Visita al cliente", "Roma", "Bologna - Roma - Bologna", "Treno e taxi", "Nessuna"}) {
    typeHere(QString::fromUtf8(text));
    enterHere();
  }
  ASSERT_EQ(focused(), field("txtNumNota"));
  QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);

  // Differs from what was typed where the window rewrites it: IBAN and tax code in capitals,
  // "45,5" as 45,50 and "18,004" as 18,00. Amounts passed without typing stay empty. The total is
  // 45,50 + 12,00 + 18,00 = 75,50.
  TSchedaNota expected;
  expected.NumNota = "41";
  expected.Data = "17/05/2024";
  expected.DataPar = "13/05/2024";
  expected.DataRie = "15/05/2024";
  expected.Ufficio = "Sede di Bologna";
  expected.Dipendente = "Rossi Mario";
  expected.TelCel = "333 1234567";
  expected.Iban = "IT60X0542811101000000123456";
  expected.CodFisc = "RSSMRA80A01A944X";
  expected.Documenti01 = "Biglietti treno";
  expected.Importo01 = "45,50";
  expected.Documenti02 = "Ricevute pranzo";
  expected.Importo02 = "12,00";
  expected.Causale04 = "Taxi";
  expected.Documenti04 = "Ricevuta taxi";
  expected.Importo04 = "18,00";
  expected.TotAllegati = "3";
  expected.ImportoTot = "75,50";
  expected.Scopo = "Visita al cliente";
  expected.Destinazione = "Roma";
  expected.Itinerario = "Bologna - Roma - Bologna";
  expected.Mezzi = "Treno e taxi";
  expected.Annotazioni = "Nessuna";
  EXPECT_EQ(shown(), (std::vector{information(QStringLiteral("La scheda corrente è stata inserita in archivio."))}));
  // Records have a fixed size, so a file of exactly that size holds one record and nothing else.
  EXPECT_EQ(std::filesystem::file_size(archivePath()), TSchedaNota::kSize);
  ASSERT_EQ(archive().count(), 1u);
  EXPECT_EQ(archive().read(1), expected);
  EXPECT_EQ(position(), "1");
}

TEST_F(NoteKeysTest, EnterRunsRoundTheNoteWithoutPressingTheTotalButton) {
  // Split in two at the total button: Enter moves the focus onto it, but a further Enter would
  // press it. The second run therefore starts from the total field and ends back at the note's
  // number.
  const std::vector<std::vector<const char*>> kRuns = {
      {"txtNumNota",     "txtData",          "txtDataPar",   "txtDataRie",     "txtUfficio",     "txtDipendente",
       "txtTelCel",      "txtIban",          "txtCodFisc",   "txtDocumenti01", "txtImporto01",   "txtDocumenti02",
       "txtImporto02",   "txtDocumenti03",   "txtImporto03", "txtCausale04",   "txtDocumenti04", "txtImporto04",
       "txtCausale05",   "txtDocumenti05",   "txtImporto05", "txtCausale06",   "txtDocumenti06", "txtImporto06",
       "txtTotAllegati", "btnCalcolaImporti"},
      {"txtImportoTot", "txtScopo", "txtDestinazione", "txtItinerario", "txtMezzi", "txtAnnotazioni", "txtNumNota"},
  };
  // With an amount filled in, pressing the button by mistake would change the total, and the
  // comparison of the texts would show it. The amount already has two decimals, so leaving its
  // field cannot alter it.
  field("txtImporto01")->setText(QStringLiteral("7,00"));
  const auto texts = fieldTexts();
  for (const auto& run : kRuns) {
    find(notes, run.front())->setFocus();
    for (std::size_t step = 1; step < run.size(); ++step) {
      enterHere();
      EXPECT_EQ(focused()->objectName(), QString::fromLatin1(run[step])) << "after " << run[step - 1];
    }
  }
  EXPECT_EQ(fieldTexts(), texts) << "Enter changes no text and does not compute the total";
  EXPECT_TRUE(shown().empty());
}

// Tab goes through the note as Enter does, each field's button right after it,
// then through the toolbar, and from its last picture back to the first field.
// Tab goes field by field, each field's button after it, then along the
// toolbar in the table's order and back to the first field.
TEST_F(NoteKeysTest, TabFollowsTheNoteButStopsInTheAttachmentCount) {
  const auto steps = ui::enterSteps<TSchedaNota>(note_fields::kFields);
  // Pairs of a widget and the one Tab leads to. The attachment count leads to itself because it
  // swallows Tab, and from the total button Tab reaches the total field, which Enter does not.
  std::vector<std::pair<const char*, const char*>> tabs = {
      {"txtCodFisc", "btnCodFisc"},         {"btnCodFisc", "txtDocumenti01"},       {"txtImporto06", "txtTotAllegati"},
      {"txtTotAllegati", "txtTotAllegati"}, {"btnCalcolaImporti", "txtImportoTot"}, {"txtImportoTot", "txtScopo"},
      {"txtDataPar", "txtDataRie"},
  };
  // Links the last field to the toolbar, then each picture to the next and the last one to the
  // first field. A command with `by` set is left out, so for pictures A, B and C with B left out
  // the pairs are field to A, A to C and C to the first field.
  const char* previous = steps.back().from;
  for (const ui::Command& command : ui::note_commands::kCommands) {
    if (command.by) continue;
    tabs.emplace_back(previous, command.name);
    previous = command.name;
  }
  tabs.emplace_back(previous, steps.front().from);
  for (const auto& [from, to] : tabs) {
    find(notes, from)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused()->objectName(), QString::fromLatin1(to)) << from;
  }
}

TEST_F(NoteKeysTest, IbanAndTaxCodeAreUpperCaseAndUntrimmedNeverWhileTyped) {
  // Blanks are dropped wherever they are typed and the letters a to z are raised at once, but the
  // accented letter keeps its case.
  const std::tuple<const char*, const char*, const char*> kTyping[] = {
      {"txtIban", " it60 x0542", "IT60X0542"},
      {"txtCodFisc", "rss mra ", "RSSMRA"},
      {"txtCodFisc", "rssà", "RSSà"},
  };
  for (const auto& [name, typed, expected] : kTyping) {
    field(name)->clear();
    field(name)->setFocus();
    typeHere(QString::fromUtf8(typed));
    EXPECT_EQ(field(name)->text(), QString::fromUtf8(expected)) << typed;
  }
  // Typing in the middle keeps the cursor after the new character.
  field("txtIban")->setText(QStringLiteral("ABC"));
  field("txtIban")->setFocus();
  // Between A and B: the x goes in there as a capital, and the cursor ends at 2 and not at the end
  // of the text, where a plain setText would put it.
  field("txtIban")->setCursorPosition(1);
  typeHere(QStringLiteral("x"));
  EXPECT_EQ(field("txtIban")->text(), "AXBC");
  EXPECT_EQ(field("txtIban")->cursorPosition(), 2);
  field("txtIban")->setCursorPosition(0);
  // A refused character must move the cursor as little as it changes the text.
  typeHere(QStringLiteral(" "));
  EXPECT_EQ(field("txtIban")->text(), "AXBC");
  EXPECT_EQ(field("txtIban")->cursorPosition(), 0);
}

TEST_F(NoteKeysTest, AttachmentCountTakesDigitsOnly) {
  // Something to paste, so that a Ctrl+V let through would add 99 to the digits.
  QApplication::clipboard()->setText(QStringLiteral("99"));
  field("txtTotAllegati")->setFocus();
  typeHere(QStringLiteral("1a2 ,3-"));
  QTest::keyClick(focused(), Qt::Key_V, Qt::ControlModifier);
  // Home is swallowed in this field: the 4 typed next lands at the end and gives 1234, where a
  // working Home would give 4123.
  QTest::keyClick(focused(), Qt::Key_Home);
  typeHere(QStringLiteral("4"));
  EXPECT_EQ(field("txtTotAllegati")->text(), "1234");
  QTest::keyClick(focused(), Qt::Key_Backspace);
  EXPECT_EQ(field("txtTotAllegati")->text(), "123");
}

// A key pressed in a date field, and what comes of it.
struct DateKey {
  Qt::Key key;
  const char* focusAfter;  // null: the focus stays
  // What the field holds afterwards; it starts from "01/02/2024" each time, and the dialog is
  // always cancelled, so opening it changes nothing.
  const char* textAfter;
  bool opensDialog;
};

TEST_F(NoteKeysTest, DateFieldsAreEmptiedOrMovedOnOrOpenTheCalendar) {
  // Backspace and Delete empty the whole field, Return and Tab move on, and letters, Space and
  // even Home open the calendar. Shift alone must do nothing, or pressing it on the way to
  // Shift+Tab would bring the dialog up.
  const DateKey kKeys[] = {
      {Qt::Key_Backspace, nullptr, "", false},
      {Qt::Key_Delete, nullptr, "", false},
      {Qt::Key_Return, "txtDataRie", "01/02/2024", false},
      {Qt::Key_Tab, "txtDataRie", "01/02/2024", false},
      {Qt::Key_Shift, nullptr, "01/02/2024", false},
      {Qt::Key_A, nullptr, "01/02/2024", true},
      {Qt::Key_Space, nullptr, "01/02/2024", true},
      {Qt::Key_Home, nullptr, "01/02/2024", true},
  };
  for (const DateKey& k : kKeys) {
    field("txtDataPar")->setText(QStringLiteral("01/02/2024"));
    field("txtDataPar")->setFocus();
    // Stays empty when no dialog opens, because the callback that fills it is then not run.
    QString tag;
    const QString opened = driveModal([&] { QTest::keyClick(focused(), k.key); },
                                      [&](QWidget* modal) {
                                        tag = find<QLabel>(modal, "lblMemory")->text();
                                        QTest::mouseClick(find(modal, "btnAnnulla"), Qt::LeftButton);
                                      });
    EXPECT_EQ(opened, k.opensDialog ? "TfrmCalendario" : "") << k.key;
    EXPECT_EQ(tag, k.opensDialog ? "notespese_datapar" : "") << k.key;
    EXPECT_EQ(field("txtDataPar")->text(), QString::fromLatin1(k.textAfter)) << k.key;
    EXPECT_EQ(focused()->objectName(), QString::fromLatin1(k.focusAfter ? k.focusAfter : "txtDataPar")) << k.key;
    EXPECT_TRUE(notes->findChildren<TfrmCalendario*>().isEmpty()) << "the dialog is gone once closed";
  }
}

TEST_F(NoteKeysTest, CalendarWritesTheChosenDateIntoItsOwnFieldOnly) {
  // Each date field with the tag the window gives the dialog, which decides where the date goes.
  const std::pair<const char*, const char*> kFields[] = {
      {"txtData", "notespese_data"}, {"txtDataPar", "notespese_datapar"}, {"txtDataRie", "notespese_datarie"}};
  for (const auto& [name, word] : kFields) {
    // The same old date in the three fields makes a write into the wrong one visible.
    for (const auto& [other, unused] : kFields) field(other)->setText(QStringLiteral("01/01/2023"));
    field(name)->setFocus();
    QDate opening;
    const QString opened = driveModal([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_X); },
                                      [&](QWidget* modal) {
                                        EXPECT_EQ(find<QLabel>(modal, "lblMemory")->text(), word);
                                        auto* calendar = find<QCalendarWidget>(modal, "calAppuntamenti");
                                        // Has to be read before the selection is changed on the
                                        // next line.
                                        opening = calendar->selectedDate();
                                        calendar->setSelectedDate(QDate(2024, 3, 5));
                                        QTest::mouseClick(find(modal, "btnImportaData"), Qt::LeftButton);
                                      });
    EXPECT_EQ(opened, "TfrmCalendario");
    EXPECT_EQ(opening, QDate(2024, 5, 17)) << "the calendar opens on today's date";
    for (const auto& [other, unused] : kFields)
      EXPECT_EQ(field(other)->text(), other == name ? "05/03/2024" : "01/01/2023") << name << " " << other;
  }
}

TEST_F(NoteKeysTest, CalendarTakesADateOnlyForAWordItKnowsAsItStands) {
  // Built directly and not through a date field, so the test can give it tags that the note window
  // would not send.
  TfrmCalendario dialog(notes, services.clock);
  EXPECT_EQ(dialog.windowTitle(), " Importazione data");
  EXPECT_EQ(find<QLabel>(&dialog, "lblCampo001")->text(), "Importare una data:");
  auto* calendar = find<QCalendarWidget>(&dialog, "calAppuntamenti");
  EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Monday);
  EXPECT_EQ(calendar->locale().language(), QLocale::Italian);
  calendar->setSelectedDate(QDate(2024, 12, 24));
  ASSERT_TRUE(showActive(&dialog));
  // A blank at either end, capitals or another dialog's word each count as unknown: the button
  // then neither closes the dialog nor produces a result. The chosen day survives these attempts
  // and is imported once the tag is right.
  for (const char* word : {" notespese_data", "notespese_data ", "NOTESPESE_DATA", "note"}) {
    dialog.writeTag(QString::fromLatin1(word));
    QTest::mouseClick(find(&dialog, "btnImportaData"), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible()) << word;
    EXPECT_FALSE(dialog.result()) << word;
  }
  dialog.writeTag(QStringLiteral("notespese_datarie"));
  QTest::mouseClick(find(&dialog, "btnImportaData"), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_TRUE(dialog.result());
  // The result names the target field and carries the date already formatted as text; the caller
  // does the writing.
  EXPECT_STREQ(dialog.result()->field, "txtDataRie");
  EXPECT_EQ(dialog.result()->date, "24/12/2024");
  EXPECT_EQ(field("txtDataRie")->text(), "") << "the dialog leaves the note window's fields to the note window";
}

TEST_F(NoteKeysTest, EnterOnTheCalendarTakesTheDayLikeImporta) {
  field("txtDataPar")->setFocus();
  const QString opened = driveModal([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_D); },
                                    [&](QWidget* modal) {
                                      auto* calendar = find<QCalendarWidget>(modal, "calAppuntamenti");
                                      calendar->setSelectedDate(QDate(2024, 6, 3));
                                      calendar->setFocus();
                                      // Sent to the focus widget because the calendar passes its
                                      // focus on to an inner view. Right moves the selection from
                                      // the 3rd to the 4th, and Enter imports that day and closes
                                      // the dialog.
                                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
                                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                                    });
  EXPECT_EQ(opened, "TfrmCalendario");
  EXPECT_EQ(field("txtDataPar")->text(), "04/06/2024");
}

// A window shortcut pressed in a field, with the record shown before and after.
struct ShortcutCase {
  const char* in;
  QKeyCombination keys;
  // The record number as the window shows it; empty means that the note on screen is not a record
  // of the archive.
  const char* before;
  const char* after;
};

// In high contrast the note's field with the focus is outlined in a dark colour
// besides its yellow; the field it left is not.
TEST_F(NoteKeysTest, HighContrastOutlinesTheFieldWithTheFocus) {
  // Draws the field into a picture and takes the pixel at its left border, halfway down. Lightness
  // runs from 0 to 255, and below 60 counts as dark.
  const auto edge = [](QWidget* field) { return QColor(field->grab().toImage().pixel(0, field->height() / 2)); };
  // The second round checks that the outline goes away again, and it leaves high contrast off for
  // the tests that follow.
  for (const bool on : {true, false}) {
    ui::useHighContrast(on);
    // Gives this field the focus for a moment, so that it is one the focus has left when its
    // border is measured.
    field("txtUfficio")->setFocus();
    field("txtDipendente")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edge(field("txtDipendente")).lightness() < 60, on) << on;
    EXPECT_GT(edge(field("txtUfficio")).lightness(), 60) << on;
  }
}

// After a save the focus is where the user was typing, on a field one can see,
// not on the hidden control that took it while the note was read.
TEST_F(NoteKeysTest, AfterASaveTheFocusIsBackInTheFieldBeingEdited) {
  for (const char* editing : {"txtScopo", "txtImporto03"}) {
    fillMandatory();
    field(editing)->setFocus();
    press("cmdSalva");
    // The one message is the sign that the save ran to its end; without it, an unmoved focus would
    // prove nothing.
    ASSERT_EQ(shown().size(), 1u) << editing;
    shown().clear();
    EXPECT_EQ(focused(), field(editing));
    EXPECT_TRUE(focused()->isVisible());
  }
}

// Every function of the note window has a key, pressed from a field: the
// window it opens comes up, and the exit goes back to the launcher.
TEST_F(NoteKeysTest, EveryFunctionHasAKey) {
  const std::pair<QKeyCombination, const char*> kOpening[] = {
      {Qt::CTRL | Qt::SHIFT | Qt::Key_N, "TfrmNumerazione"},
      {Qt::CTRL | Qt::Key_I, "TfrmTrovaDipendenti"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_I, "TfrmIban"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_C, "TfrmCodFisc"},
  };
  expectKeysOpen(field("txtDipendente"), kOpening,
                 [this](const auto& open, const auto& drive) { return driveModal(open, drive); });
  field("txtScopo")->setFocus();
  // Ctrl+Q leaves the note window for the launcher and does not end the program.
  QTest::keyClick(focused(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(visibleWindow(), ui::MainWindow::Launcher);
}

TEST_F(NoteKeysTest, ShortcutsBrowseFromEveryFieldButThoseThatSwallowThem) {
  storeNotes(3);
  // The position is set anew for each case, so the rows do not build on one another. Page Down
  // from a note outside the archive goes to record 1, and Ctrl+Home and Ctrl+End jump between
  // records, not inside the text.
  const ShortcutCase kCases[] = {
      {"txtDataPar", QKeyCombination(Qt::Key_PageDown), "", "1"},
      {"txtDipendente", QKeyCombination(Qt::Key_PageDown), "1", "2"},
      {"txtScopo", QKeyCombination(Qt::Key_PageUp), "2", "1"},
      {"txtDipendente", Qt::CTRL | Qt::Key_End, "1", "3"},
      {"txtImportoTot", Qt::CTRL | Qt::Key_Home, "3", "1"},
      // The amounts and the attachment count keep every shortcut from the window.
      {"txtImporto02", QKeyCombination(Qt::Key_PageDown), "1", "1"},
      {"txtImporto01", Qt::CTRL | Qt::Key_End, "1", "1"},
      {"txtTotAllegati", QKeyCombination(Qt::Key_PageUp), "2", "2"},
      {"txtTotAllegati", Qt::CTRL | Qt::Key_Home, "2", "2"},
  };
  for (const ShortcutCase& c : kCases) {
    setPosition(QString::fromLatin1(c.before));
    field(c.in)->setFocus();
    QTest::keyClick(focused(), c.keys.key(), c.keys.keyboardModifiers());
    EXPECT_EQ(position(), QString::fromLatin1(c.after)) << c.in << " " << c.before;
  }
  // Kept for comparison, as a Ctrl+N that got through would put a new number in this field.
  const QString number = field("txtNumNota")->text();
  for (const char* swallowing : {"txtImporto03", "txtTotAllegati"}) {
    field(swallowing)->setFocus();
    field(swallowing)->setText(QStringLiteral("5"));
    QTest::keyClick(focused(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(field(swallowing)->text(), "5") << swallowing;
    EXPECT_EQ(field("txtNumNota")->text(), number) << swallowing;
  }
  EXPECT_EQ(archive().count(), 3u) << "Ctrl+S in those fields saves nothing";
  // The counterpart to the loop above: from an ordinary text field the same key does start a new
  // note. With no starting number stored, the proposal is 1 + 3 stored notes = 4.
  field("txtDocumenti03")->setFocus();
  QTest::keyClick(focused(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(field("txtNumNota")->text(), "4");
  EXPECT_EQ(position(), "");
  EXPECT_TRUE(shown().empty());
}

// Each window's key opens it from a text field, and Esc closes it again with
// the note as it was.
TEST_F(NoteKeysTest, TheToolbarWindowsOpenFromTheKeyboardAndEscClosesThem) {
  const std::pair<QKeyCombination, const char*> kWindows[] = {
      {Qt::CTRL | Qt::Key_F, "TfrmTrovaNote"},
      {Qt::CTRL | Qt::Key_R, "TfrmRiepAperti"},
      {Qt::CTRL | Qt::Key_E, "TfrmExpNote"},
      {QKeyCombination(Qt::Key_F1), "TfrmGuida"},
  };
  // A text typed over but not saved, which opening and closing the windows must not lose.
  field("txtDipendente")->setText(QStringLiteral("Rossi Mario"));
  const auto texts = fieldTexts();
  for (const auto& [keys, name] : kWindows) {
    field("txtDipendente")->setFocus();
    bool closed = false;
    const QString opened = driveModal([&] { QTest::keyClick(focused(), keys.key(), keys.keyboardModifiers()); },
                                      [&](QWidget* modal) {
                                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                                        closed = !modal->isVisible();
                                        // Closes a window that ignored Esc, so the test goes on
                                        // and reports it below.
                                        if (!closed) modal->close();
                                      });
    EXPECT_EQ(opened, name);
    EXPECT_TRUE(closed) << name;
  }
  EXPECT_EQ(fieldTexts(), texts);
  EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace quarvesto::testing
