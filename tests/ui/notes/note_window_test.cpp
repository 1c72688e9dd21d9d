/*
 * Drives the note window the way a user would, by fields and buttons found by object name, and
 * compares what it shows with the archive and settings files on disk. The position label links the
 * tests: empty means a new note, a number means the stored record shown, and Save appends or
 * overwrites accordingly. Messages are collected in shown(), so tests clear it before a step whose
 * message they compare alone. Several tests leave the window and come back through the launcher
 * and the year menu, because the office is saved on closing and read on opening.
 */
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

#include "core/settings.hpp"
#include "note_fixture.hpp"
#include "support/temp_folder.hpp"
#include "ui/fields/field_colours.hpp"

namespace quarvesto::testing {
namespace {

using ui::MainWindow;

// The messages expected after a save that appends, a save that overwrites, and an arrow pressed on
// an archive without records.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");

TEST_F(NoteWindowTest, OpensOnANewNoteWithTodaysDateAndTheOfficeOfLastTime) {
  // The window must be closed before the office is set, since closing writes the office field to
  // the settings and would replace the value.
  click(MainWindow::Notes, "cmdEsci");
  Settings(folder).setOffice("Sede di Bologna");
  click(MainWindow::Launcher, "btnApp02");
  click(MainWindow::YearMenu, "btnApriPreventivi");
  for (const auto& [name, text] : fieldTexts()) {
    // Every field other than the office and the date must be empty. The date is a constant, so
    // these tests rely on a fixed today.
    const char* expected = name == "txtUfficio" ? "Sede di Bologna" : name == "txtData" ? "17/05/2024" : "";
    EXPECT_EQ(text, QString::fromUtf8(expected)) << qPrintable(name);
  }
  EXPECT_EQ(position(), "");
  EXPECT_EQ(focused(), field("txtNumNota"));
  EXPECT_EQ(label("panInfo")->text(), "Pronto per archiviare una nuova Nota Spese..");
  EXPECT_FALSE(std::filesystem::exists(archivePath())) << "showing the window does not touch the archive";
  EXPECT_TRUE(shown().empty());
}

TEST_F(NoteWindowTest, ASettingsFileThatCannotBeReadHoldsNoOfficeAndNoStartingNumber) {
  click(MainWindow::Notes, "cmdEsci");
  std::filesystem::remove(folder.settingsFile());
  // A folder in place of the file makes reading fail whatever the permissions are. The window is
  // closed first, because closing writes to the settings.
  std::filesystem::create_directory(folder.settingsFile());
  click(MainWindow::Launcher, "btnApp02");
  ::testing::internal::CaptureStderr();
  // Opening only logs the failure. The single message expected at the end comes from cmdNuovo.
  click(MainWindow::YearMenu, "btnApriPreventivi");
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(field("txtUfficio")->text(), "");
  EXPECT_NE(logged.find(folder.settingsFile().filename().string()), std::string::npos) << logged;
  storeNotes(2);
  // A typed number that must survive. With two notes stored and no readable starting number, New
  // has nothing to count from and leaves the field alone.
  field("txtNumNota")->setText(QStringLiteral("7"));
  press("cmdNuovo");
  EXPECT_EQ(field("txtNumNota")->text(), "7") << "the numbering does not start again from 1";
  EXPECT_EQ(withoutFileLine(shown(), folder.settingsFile()), (std::vector{error(kAccessMessage)}));
}

// Settings written in UTF-16 by another program: no office and no number are
// made up, and closing the window does not rewrite the file with one key.
TEST_F(NoteWindowTest, ASettingsFileThatCannotBeReadFaithfullyIsNotRewritten) {
  click(MainWindow::Notes, "cmdEsci");
  // The UTF-16 little-endian byte order mark. Each character below is followed by a zero byte,
  // which is enough because the text is plain ASCII.
  std::string utf16 = "\xFF\xFE";
  for (char c : std::string("[Numerazione Note Spese]\r\nInizio=100\r\n[Note Spese]\r\nUfficio Emittente=Roma\r\n"))
    utf16 += std::string{c, '\0'};
  writeBytes(folder.settingsFile(), utf16);
  shown().clear();
  click(MainWindow::Launcher, "btnApp02");
  click(MainWindow::YearMenu, "btnApriPreventivi");
  press("cmdNuovo");
  EXPECT_EQ(field("txtNumNota")->text(), "") << "no number counted from the archive alone";
  field("txtUfficio")->setText(QStringLiteral("Milano"));
  press("cmdEsci");
  // The error comes from New, the warning from closing, which finds that it cannot store the new
  // office.
  EXPECT_EQ(withoutFileLine(shown(), folder.settingsFile()),
            (std::vector{error(kAccessMessage), warning(kAccessMessage)}));
  // Compared inside EXPECT_TRUE, so a mismatch does not print the raw bytes.
  EXPECT_TRUE(readBytes(folder.settingsFile()) == utf16);
}

TEST_F(NoteWindowTest, EveryNoteFieldHasItsNameCapacityAndLook) {
  // Fields missing from this table are expected to be aligned left.
  const std::pair<const char*, Qt::Alignment> kNotLeft[] = {
      {"txtNumNota", Qt::AlignHCenter}, {"txtData", Qt::AlignHCenter},        {"txtDataPar", Qt::AlignHCenter},
      {"txtDataRie", Qt::AlignHCenter}, {"txtTotAllegati", Qt::AlignHCenter}, {"txtImporto01", Qt::AlignRight},
      {"txtImporto02", Qt::AlignRight}, {"txtImporto03", Qt::AlignRight},     {"txtImporto04", Qt::AlignRight},
      {"txtImporto05", Qt::AlignRight}, {"txtImporto06", Qt::AlignRight},     {"txtImportoTot", Qt::AlignRight},
  };
  const QStringList kReadOnly = {"txtData", "txtDataPar", "txtDataRie", "txtImportoTot"};
  // Counted apart from the loop, which looks up only the names the record has and would not notice
  // an additional edit.
  ASSERT_EQ(notes->findChildren<QLineEdit*>().size(), 31);
  for (const auto& recordField : TSchedaNota::kFields) {
    // The edit's object name is txt followed by the record field's name: NumNota gives txtNumNota.
    // The length is passed along, so the name needs no terminating zero.
    const QString name = QStringLiteral("txt") +
                         QString::fromUtf8(recordField.name.data(), static_cast<qsizetype>(recordField.name.size()));
    auto* f = notes->findChild<QLineEdit*>(name);
    ASSERT_NE(f, nullptr) << qPrintable(name);
    // Laid out in the sheet, not left hidden behind it.
    EXPECT_EQ(f->parentWidget()->objectName(), QStringLiteral("shpModulo")) << qPrintable(name);
    Qt::Alignment alignment = Qt::AlignLeft;
    for (const auto& [other, align] : kNotLeft) {
      if (name == QLatin1String(other)) alignment = align;
    }
    EXPECT_EQ(f->alignment() & Qt::AlignHorizontal_Mask, alignment) << qPrintable(name);
    EXPECT_EQ(f->isReadOnly(), kReadOnly.contains(name)) << qPrintable(name);
    EXPECT_TRUE(f->font().bold()) << qPrintable(name);
    EXPECT_EQ(f->font().pointSize(), 12) << qPrintable(name);
    // The amounts limit what is typed (their own test); a normalised amount may be longer.
    if (!name.startsWith(QLatin1String("txtImporto0"))) {
      // The edit takes no more characters than the record field can hold.
      EXPECT_EQ(f->maxLength(), int(recordField.capacity)) << qPrintable(name);
    }
  }
}

TEST_F(NoteWindowTest, LabelsHeadingsAndHiddenControls) {
  const std::pair<const char*, const char*> kTexts[] = {
      {"icoNumNota", "NOTA SPESE N."},
      {"lblData", "Data emissione:"},
      {"lblDataPar", "Data partenza:"},
      {"lblDataRie", "Data rientro:"},
      {"lblUfficio", "Ufficio emittente:"},
      {"lblDipendente", "Dipendente:"},
      {"lblTelCel", "Tel. cellulare:"},
      {"lblIban", "IBAN:"},
      {"lblCodFisc", "Codice fiscale:"},
      {"icoSpese", "SPESE SOSTENUTE"},
      {"icoCausale", "CAUSALE"},
      {"icoDocumenti", "DOCUMENTI ALLEGATI"},
      {"icoImporto", "IMPORTO"},
      {"icoTrasporto", "TRASPORTO :"},
      {"icoPasti", "PASTI :"},
      {"icoPernottamenti", "PERNOTTAMENTI :"},
      {"icoTotAllegati", "N. TOTALE ALLEGATI :"},
      {"icoMissione", "DETTAGLI MISSIONE"},
      {"icoScopo", "SCOPO DEL VIAGGIO :"},
      {"icoDestinazione", "DESTINAZIONE :"},
      {"icoItinerario", "ITINERARIO :"},
      {"icoMezzi", "MEZZI DI TRASPORTO :"},
      {"icoAnnotazioni", "ANNOTAZIONI :"},
  };
  for (const auto& [name, text] : kTexts) {
    EXPECT_EQ(label(name)->text(), QString::fromUtf8(text)) << name;
    // isVisible also needs every parent to be shown, while isHidden below is true only for a
    // widget hidden itself.
    EXPECT_TRUE(label(name)->isVisible()) << name;
  }
  EXPECT_EQ(find<QPushButton>(notes, "btnCalcolaImporti")->text(), "CALCOLA TOTALE SPESE  >>");
  EXPECT_TRUE(label("lblFile")->isHidden());
  // The starting number in use when the settings give none.
  EXPECT_EQ(label("lblInizio")->text(), "1");
  EXPECT_TRUE(label("lblInizio")->isHidden());
  for (const char* name :
       {"memImporto01", "memImporto02", "memImporto03", "memImporto04", "memImporto05", "memImporto06"}) {
    // The hidden amounts begin at zero, written with a decimal comma.
    EXPECT_EQ(label(name)->text(), "0,00") << name;
    EXPECT_TRUE(label(name)->isHidden()) << name;
  }
  auto* btnFocus = find<QPushButton>(notes, "btnFocus");
  ASSERT_NE(btnFocus, nullptr);
  EXPECT_TRUE(btnFocus->size().isEmpty()) << "the user never sees it";
  EXPECT_EQ(btnFocus->focusPolicy(), Qt::NoFocus) << "Tab never stops there";
  QLabel* lblPosizione = label("lblPosizione");
  EXPECT_TRUE(lblPosizione->font().bold());
  EXPECT_EQ(lblPosizione->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // Both pictures and the label are mapped to the window's coordinates, so they compare correctly
  // whatever their parents are. The label stands between the back and forward arrows.
  const int x = lblPosizione->mapTo(notes, QPoint()).x();
  EXPECT_GT(x, find(notes, "cmdIndietro")->mapTo(notes, QPoint()).x());
  EXPECT_LT(x, find(notes, "cmdAvanti")->mapTo(notes, QPoint()).x());
  QWidget* band = find(notes, "pnlStato");
  // A pixel near the corner of the band, away from its text.
  EXPECT_EQ(band->grab().toImage().pixelColor(2, 2).rgba(), 0xFF3030DDu);
  EXPECT_EQ(label("panInfo")->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(NoteWindowTest, FieldsArePaintedByTheirGroup) {
  field("txtDipendente")->setFocus();
  EXPECT_EQ(fieldColour(field("txtDipendente")).rgba(), ui::colours::kFocusYellow);
  EXPECT_EQ(fieldColour(field("txtScopo")).rgba(), ui::colours::kPaleBlue);
  EXPECT_EQ(fieldColour(field("txtCausale05")).rgba(), ui::colours::kWhite);
  // The total keeps its beige even with the focus, and the field that loses the focus goes back to
  // the colour of its group.
  field("txtImportoTot")->setFocus();
  EXPECT_EQ(fieldColour(field("txtImportoTot")).rgba(), ui::colours::kBeige);
  EXPECT_EQ(fieldColour(field("txtDipendente")).rgba(), ui::colours::kPaleBlue);
}

// The proposed number is the starting number plus the count of stored notes: 1 + 3 gives 4, then
// 100 + 3 gives 103. After one more note is saved and the start is emptied, 1 + 4 gives 5.
TEST_F(NoteWindowTest, NewProposesTheStartingNumberPlusTheNotesStored) {
  storeNotes(3);
  field("txtDipendente")->setText(QStringLiteral("Rossi Mario"));
  // New must empty the position as well, or the next save would overwrite record 2.
  setPosition(QStringLiteral("2"));
  press("cmdNuovo");
  EXPECT_EQ(field("txtNumNota")->text(), "4");
  EXPECT_EQ(field("txtData")->text(), "17/05/2024");
  EXPECT_EQ(field("txtDipendente")->text(), "");
  EXPECT_EQ(position(), "");
  // The cursor goes to the departure date, as the number and the issue date are already filled in.
  EXPECT_EQ(focused(), field("txtDataPar"));

  // Changed while the window is open: New reads the settings again each time.
  Settings(folder).setStartNumber("100");
  press("cmdNuovo");
  EXPECT_EQ(field("txtNumNota")->text(), "103");
  EXPECT_EQ(label("lblInizio")->text(), "100");

  // The count decides, not the last number.
  Settings(folder).setStartNumber("");
  fillMandatory();
  // Saved as number 10 on purpose. If the last number counted, the next proposal would be 11 and
  // not 5.
  field("txtNumNota")->setText(QStringLiteral("10"));
  press("cmdSalva");
  press("cmdNuovo");
  EXPECT_EQ(field("txtNumNota")->text(), "5");
  EXPECT_EQ(shown(), (std::vector{information(kInserted)}));
}

// The note is cleared although no number can be worked out. This differs from a settings file that
// cannot be read at all, where New leaves a typed number in place.
TEST_F(NoteWindowTest, StartingNumberThatIsNoIntegerClearsTheNoteAndLeavesTheNumberEmpty) {
  storeNotes(1);
  Settings(folder).setStartNumber("12a");
  field("txtDipendente")->setText(QStringLiteral("Rossi Mario"));
  field("txtNumNota")->setText(QStringLiteral("7"));
  press("cmdNuovo");
  EXPECT_EQ(shown(), (std::vector{error(kAccessMessage)}));
  EXPECT_EQ(field("txtNumNota")->text(), "");
  EXPECT_EQ(field("txtDipendente")->text(), "");
  EXPECT_EQ(field("txtData")->text(), "17/05/2024");
}

// The first save finds the position empty, appends and sets it to 1. The second finds 1 and
// overwrites that record, so the count stays at one.
TEST_F(NoteWindowTest, SaveAppendsANewNoteThenOverwritesIt) {
  fillMandatory();
  field("txtAnnotazioni")->setText(QStringLiteral("  prima versione  "));
  press("cmdSalva");
  EXPECT_EQ(shown(), (std::vector{information(kInserted)}));
  EXPECT_EQ(position(), "1");
  ASSERT_EQ(archive().count(), 1u);
  // The archive gets the text without the blanks at its ends, while the field keeps them.
  EXPECT_EQ(archive().read(1).Annotazioni, "prima versione");
  EXPECT_EQ(field("txtAnnotazioni")->text(), "  prima versione  ") << "the fields are not reloaded";

  field("txtAnnotazioni")->setText(QStringLiteral("seconda versione"));
  press("cmdSalva");
  EXPECT_EQ(shown(), (std::vector{information(kInserted), information(kUpdated)}));
  EXPECT_EQ(position(), "1");
  ASSERT_EQ(archive().count(), 1u);
  EXPECT_EQ(archive().read(1).Annotazioni, "seconda versione");
  EXPECT_EQ(archive().read(1).Dipendente, "Rossi Mario");
}

TEST_F(NoteWindowTest, SaveOverwritesTheRecordShown) {
  storeNotes(3);
  // First and then Next lead to record 2, so the save has a neighbour on each side that it must
  // not touch.
  press("cmdPrimo");
  press("cmdAvanti");
  ASSERT_EQ(position(), "2");
  fillMandatory();
  press("cmdSalva");
  EXPECT_EQ(shown(), (std::vector{information(kUpdated)}));
  EXPECT_EQ(archive().count(), 3u);
  // 12 is the number fillMandatory types. Record 3 still has the number it was stored with.
  EXPECT_EQ(archive().read(2).NumNota, "12");
  EXPECT_EQ(archive().read(3).NumNota, "N3");
}

TEST_F(NoteWindowTest, EachMandatoryFieldIsAskedForInTurn) {
  const std::pair<const char*, const char*> kMandatory[] = {
      {"txtNumNota", "Attenzione: per salvare la scheda è necessario indicare il numero progressivo della Nota Spese."},
      {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data di emissione della Nota Spese."},
      {"txtUfficio", "Attenzione: per salvare la scheda è necessario indicare l'Ufficio emittente."},
      {"txtDipendente", "Attenzione: per salvare la scheda è necessario indicare il nome del dipendente."},
      {"txtTelCel", "Attenzione: per salvare la scheda è necessario indicare il numero di cellulare del dipendente."},
      {"txtIban", "Attenzione: per salvare la scheda è necessario indicare l'IBAN del dipendente."},
      {"txtCodFisc", "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del dipendente."},
  };
  // Each round has one field more filled in. With missing at 2, the number and the date are
  // filled, the office holds two blanks and the rest are empty, and only the office may be named.
  for (std::size_t missing = 0; missing < std::size(kMandatory); ++missing) {
    fillMandatory();
    // Blanks count as empty; the fields after the missing one are empty too and not named.
    field(kMandatory[missing].first)->setText(QStringLiteral("  "));
    for (std::size_t later = missing + 1; later < std::size(kMandatory); ++later)
      field(kMandatory[later].first)->clear();
    // Puts the focus elsewhere, so that finding it on the missing field shows that the save moved
    // it there.
    field("txtScopo")->setFocus();
    shown().clear();
    press("cmdSalva");
    EXPECT_EQ(shown(), (std::vector{warning(QString::fromUtf8(kMandatory[missing].second))}));
    EXPECT_EQ(focused(), field(kMandatory[missing].first));
  }
  // None of the refused saves has created the archive file.
  EXPECT_FALSE(std::filesystem::exists(archivePath()));
  fillMandatory();
  field("txtIban")->setText(QStringLiteral("NON UN IBAN"));
  shown().clear();
  press("cmdSalva");
  EXPECT_EQ(shown(), (std::vector{information(kInserted)})) << "an invalid IBAN is saved as it stands";
}

// One press of an arrow and what it leads to.
struct BrowseCase {
  const char* before;  // lblPosizione before the press
  const char* button;
  const char* after;  // lblPosizione afterwards
};

// The position label is set by hand, so 1 can be tried although no record exists. Next from 1 is
// the one case that empties the label; the others leave it as it was.
TEST_F(NoteWindowTest, ArrowsOnAnEmptyArchiveSayItIsEmptyAndKeepTheNote) {
  field("txtDipendente")->setText(QStringLiteral("Nota in corso"));
  const BrowseCase kCases[] = {
      {"", "cmdPrimo", ""},   {"", "cmdIndietro", ""},   {"", "cmdAvanti", ""},  {"", "cmdUltimo", ""},
      {"1", "cmdPrimo", "1"}, {"1", "cmdIndietro", "1"}, {"1", "cmdAvanti", ""}, {"1", "cmdUltimo", "1"},
  };
  for (const BrowseCase& c : kCases) {
    setPosition(QString::fromLatin1(c.before));
    shown().clear();
    press(c.button);
    EXPECT_EQ(shown(), (std::vector{information(kEmpty)})) << c.button;
    EXPECT_EQ(position(), QString::fromLatin1(c.after)) << c.before << " " << c.button;
    EXPECT_EQ(field("txtDipendente")->text(), "Nota in corso");
  }
  EXPECT_TRUE(std::filesystem::exists(archivePath())) << "browsing creates the year's archive";
}

// From a new note, First, Back and Next lead to record 1 and Last to the last record. At either
// end an arrow stays where it is and shows no message.
TEST_F(NoteWindowTest, ArrowsWalkTheArchiveAndStopSilentlyAtItsEnds) {
  const std::pair<int, std::vector<BrowseCase>> kArchives[] = {
      {1,
       {{"", "cmdIndietro", "1"},
        {"", "cmdAvanti", "1"},
        {"", "cmdUltimo", "1"},
        {"1", "cmdIndietro", "1"},
        {"1", "cmdAvanti", "1"},
        {"1", "cmdPrimo", "1"}}},
      {3,
       {{"", "cmdPrimo", "1"},
        {"", "cmdIndietro", "1"},
        {"", "cmdAvanti", "1"},
        {"", "cmdUltimo", "3"},
        {"1", "cmdAvanti", "2"},
        {"2", "cmdAvanti", "3"},
        {"3", "cmdAvanti", "3"},
        {"3", "cmdIndietro", "2"},
        {"2", "cmdIndietro", "1"},
        {"1", "cmdIndietro", "1"},
        {"2", "cmdUltimo", "3"},
        {"2", "cmdPrimo", "1"}}},
  };
  for (const auto& [count, cases] : kArchives) {
    // Starts each archive afresh, since storeNotes would otherwise add to the notes of the round
    // before.
    std::filesystem::remove(archivePath());
    storeNotes(count);
    for (const BrowseCase& c : cases) {
      setPosition(QString::fromLatin1(c.before));
      // A marker that shows whether a record was loaded. Next from 2 of 3 loads record 3 and the
      // field reads N3; Next from 3 stays there and the marker remains.
      field("txtNumNota")->setText(QStringLiteral("non salvata"));
      press(c.button);
      const bool moved = QString::fromLatin1(c.before) != QString::fromLatin1(c.after);
      EXPECT_EQ(position(), QString::fromLatin1(c.after)) << count << ": " << c.before << " " << c.button;
      const QString shownNumber = moved ? QStringLiteral("N") + QString::fromLatin1(c.after) : "non salvata";
      // Pressing First on record 1 loads it again.
      if (moved || QLatin1String(c.button) != QLatin1String("cmdPrimo")) {
        EXPECT_EQ(field("txtNumNota")->text(), shownNumber) << count << ": " << c.before << " " << c.button;
      }
    }
  }
  EXPECT_TRUE(shown().empty());
}

TEST_F(NoteWindowTest, ShowingARecordFillsEveryFieldTheOfficeIncluded) {
  TSchedaNota note;
  for (const auto& recordField : TSchedaNota::kFields) note.*(recordField.member) = "v" + std::string(recordField.name);
  // Written with a point, unlike the amounts typed in the window, to show that loading does not
  // reformat it.
  note.Importo01 = "12.50";
  archive().append(note);
  // Read back from the archive, so the fields are compared with what was really stored and not
  // with what was passed in.
  const TSchedaNota stored = archive().read(1);
  field("txtUfficio")->setText(QStringLiteral("Sede di Roma"));
  notes->showRecord(1);
  for (const auto& recordField : TSchedaNota::kFields) {
    const QString name = QStringLiteral("txt") +
                         QString::fromUtf8(recordField.name.data(), static_cast<qsizetype>(recordField.name.size()));
    EXPECT_EQ(field(qPrintable(name))->text(), QString::fromStdString(stored.*(recordField.member)))
        << qPrintable(name);
  }
  EXPECT_EQ(field("txtImporto01")->text(), "12.50") << "a loaded amount is shown as stored";
  EXPECT_EQ(position(), "1");
  // The archive holds one record. Asking for the second throws and must leave the position on the
  // first.
  EXPECT_THROW(notes->showRecord(2), IoError);
  EXPECT_EQ(position(), "1");
}

class NoteAccessTest : public NoteWindowTest {
 protected:
  // Every action on the archive, on a new note and on a stored one, fails
  // with the access message and leaves the window as it was.
  void everyActionFails() {
    // The kind of message depends on the action: Save and First give a warning, the others an
    // error.
    const std::pair<const char*, ShownMessage> kActions[] = {
        {"cmdSalva", warning(kAccessMessage)},  {"cmdPrimo", warning(kAccessMessage)},
        {"cmdIndietro", error(kAccessMessage)}, {"cmdAvanti", error(kAccessMessage)},
        {"cmdUltimo", error(kAccessMessage)},   {"cmdNuovo", error(kAccessMessage)},
    };
    // The label is set by hand, since no record can be loaded here. Save is thus tried both as an
    // append and as an overwrite.
    for (const char* before : {"", "1", "2"}) {
      fillMandatory();
      field("txtImporto01")->setText(QStringLiteral("5,00"));
      setPosition(QString::fromLatin1(before));
      // Taken once for all six actions, so a change made by one of them also fails the checks
      // after it.
      const auto texts = fieldTexts();
      for (const auto& [button, message] : kActions) {
        shown().clear();
        press(button);
        EXPECT_EQ(withoutFileLine(shown(), archivePath()), (std::vector{message})) << button;
        EXPECT_EQ(fieldTexts(), texts) << button;
        EXPECT_EQ(position(), QString::fromLatin1(before)) << button;
      }
    }
  }
};

// Browsing and New only read the archive. New still counts the two stored notes and proposes 3.
TEST_F(NoteAccessTest, AReadOnlyArchiveIsBrowsedAndOnlySaveFails) {
  storeNotes(2);
  const std::string bytes = readBytes(archivePath());
  ReadOnly guard(archivePath());
  QUARVESTO_REQUIRE_READ_ONLY(guard);
  press("cmdUltimo");
  EXPECT_EQ(position(), "2");
  press("cmdPrimo");
  EXPECT_EQ(field("txtNumNota")->text(), "N1");
  press("cmdNuovo");
  EXPECT_EQ(field("txtNumNota")->text(), "3");
  EXPECT_TRUE(shown().empty());
  // An append and an overwrite must both fail and leave the fields and the position alone.
  for (const char* before : {"", "2"}) {
    fillMandatory();
    setPosition(QString::fromLatin1(before));
    const auto texts = fieldTexts();
    press("cmdSalva");
    EXPECT_EQ(withoutFileLine(shown(), archivePath()), (std::vector{warning(kAccessMessage)})) << before;
    EXPECT_EQ(fieldTexts(), texts) << before;
    EXPECT_EQ(position(), QString::fromLatin1(before));
    shown().clear();
  }
  guard.restore();
  EXPECT_EQ(readBytes(archivePath()), bytes);
}

TEST_F(NoteAccessTest, ArchiveThatCannotBeCreatedInAReadOnlyFolderGivesTheAccessMessage) {
  // The archive does not exist yet, and creating it needs write access to the folder.
  ReadOnly guard(folder.root());
  QUARVESTO_REQUIRE_READ_ONLY(guard);
  everyActionFails();
  guard.restore();
  EXPECT_FALSE(std::filesystem::exists(archivePath()));
}

TEST_F(NoteAccessTest, AnArchiveThatIsAFolderGivesTheAccessMessage) {
  // Opening a folder as the archive file fails without relying on permissions.
  std::filesystem::create_directory(archivePath());
  everyActionFails();
}

TEST_F(NoteWindowTest, OneFieldIsYellowAfterEveryWarningAndAfterReopening) {
  // Must come before the first warning. The loop then waits until the note window is active again
  // before it looks at the colours.
  boxesTakeTheActivation();
  const char* kMandatoryInOrder[] = {"txtNumNota", "txtData", "txtUfficio", "txtDipendente",
                                     "txtTelCel",  "txtIban", "txtCodFisc"};
  for (const char* name : kMandatoryInOrder) field(name)->clear();
  QTest::mouseClick(field("txtScopo"), Qt::LeftButton);
  for (const char* name : kMandatoryInOrder) {
    press("cmdSalva");
    ASSERT_TRUE(QTest::qWaitFor([this] { return notes->isActiveWindow(); }));
    EXPECT_EQ(yellowFields(), std::vector<QString>{QString::fromLatin1(name)});
    // Filled only after the check, so the next save gets one field further and warns about the
    // next name.
    field(name)->setText(QStringLiteral("x"));
  }
  click(MainWindow::Notes, "cmdEsci");
  click(MainWindow::Launcher, "btnApp02");
  click(MainWindow::YearMenu, "btnApriPreventivi");
  ASSERT_TRUE(QTest::qWaitFor([this] { return notes->isActiveWindow(); }));
  // Reopening puts the focus on the number field, and no other field may have stayed yellow.
  EXPECT_EQ(yellowFields(), std::vector<QString>{QStringLiteral("txtNumNota")});
}

TEST_F(NoteWindowTest, TheWidestTotalAndAmountAreShownWhole) {
  for (const auto& [name, text] : {std::pair{"txtImportoTot", "1000000000017,48"},
                                   {"txtImportoTot", "12345678901234567,89"},
                                   {"txtImporto01", "999999999999,00"},
                                   {"txtTotAllegati", "99999"}}) {
    QLineEdit* shownField = field(name);
    shownField->setText(QString::fromLatin1(text));
    shownField->setCursorPosition(0);
    // The text must fit with 8 pixels to spare. The width is measured on the text the field holds
    // after setText, in the field's own font.
    const int room = shownField->contentsRect().width() - 8;
    EXPECT_GE(room, QFontMetrics(shownField->font()).horizontalAdvance(shownField->text())) << name;
  }
}

TEST_F(NoteWindowTest, ClosingKeepsTheOfficeTrimmedForNextTime) {
  // The second round closes with an empty office, which must replace the one saved before and not
  // leave it in the settings.
  for (const char* typed : {"  Sede di Roma  ", ""}) {
    field("txtUfficio")->setText(QString::fromUtf8(typed));
    click(MainWindow::Notes, "cmdEsci");
    EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
    EXPECT_EQ(Settings(folder).office(), QString::fromUtf8(typed).trimmed().toStdString());
    click(MainWindow::Launcher, "btnApp02");
    click(MainWindow::YearMenu, "btnApriPreventivi");
    EXPECT_EQ(field("txtUfficio")->text(), QString::fromUtf8(typed).trimmed());
  }
  field("txtUfficio")->setText(QStringLiteral("Sede di Milano"));
  // Closing the window directly must save the office and bring back the launcher just as cmdEsci
  // does.
  notes->close();
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
  EXPECT_EQ(Settings(folder).office(), "Sede di Milano");
  EXPECT_TRUE(shown().empty());
}

TEST_F(NoteWindowTest, SettingsThatCannotBeWrittenAreReportedAndTheLauncherStillComes) {
  // Creates the settings file, so there is something to make read-only and to compare at the end.
  Settings(folder).setOffice("Sede di Roma");
  const std::string before = readBytes(folder.settingsFile());
  ReadOnly file(folder.settingsFile());
  // The folder is locked as well, because on POSIX systems a read-only file can still be replaced
  // through a writable folder.
  ReadOnly guard(folder.root());
  QUARVESTO_REQUIRE_READ_ONLY(file);
  QUARVESTO_REQUIRE_READ_ONLY(guard);
  field("txtUfficio")->setText(QStringLiteral("Sede di Napoli"));
  click(MainWindow::Notes, "cmdEsci");
  EXPECT_EQ(withoutFileLine(shown(), folder.settingsFile()), (std::vector{warning(kAccessMessage)}));
  // The failed save must not keep the user in the note window.
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
  guard.restore();
  file.restore();
  EXPECT_EQ(readBytes(folder.settingsFile()), before);
}

}  // namespace
}  // namespace quarvesto::testing
