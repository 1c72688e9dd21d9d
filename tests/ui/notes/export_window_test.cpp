/*
 * Drives the export window from opening to the file on disk, with an archive in a temporary
 * program folder and with recorded messages and shell calls. A test stores notes or sets up a
 * fault first, then calls open(), which fills the grid from the archive, then types or clicks, and
 * last compares messages, files and grid. Answers to the questions are lined up before the click.
 * The older format is checked byte for byte against what the command-line tool exports from the
 * same archive, the .xlsx one by reading the workbook.
 */
#include "notes/export_window.hpp"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <memory>

#include "note_fixture.hpp"
// After the fixture, which teaches Google Test to print a QString.
#include "core/archive_file.hpp"
#include "core/program_folder.hpp"
#include "core/xlsx_export.hpp"
#include "gui.hpp"
#include "notes/export_grid_model.hpp"
#include "read_faults.hpp"
#include "support/temp_folder.hpp"
#include "support/workbook_reader.hpp"
#include "test_services.hpp"

namespace quarvesto::testing {
namespace {

// The expected texts are compared whole, line breaks included: \r\n in the two questions, \n\r in
// the failure message.
const QString kAskExport = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kAskOpen =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
    "Accertarsi che il file di Excel non sia già aperto.");
const QString kInitialHint = QStringLiteral("Esportazione archivio in Microsoft Excel.");

// Builds the expected entry for a box with a question, so a test can list in order what was shown;
// plainBox does the same for a box without one.
ShownMessage question(const QString& text) {
  return {ui::MessageKind::Question, text};
}

ShownMessage plainBox(const QString& text) {
  return {ui::MessageKind::Plain, text};
}

// Three notes as an office writes them: blanks to trim, accented letters, the
// euro sign, markup signs, and expense lines that the export leaves out.
std::vector<TSchedaNota> threeNotes() {
  std::vector<TSchedaNota> notes(3);
  notes[0].NumNota = "1";
  notes[0].Data = "10/03/2024";
  notes[0].DataPar = "11/03/2024";
  notes[0].DataRie = "12/03/2024";
  notes[0].Ufficio = "Sede di Bologna";
  notes[0].Dipendente = "  Rossi Mario ";
  notes[0].TelCel = "333 1234567";
  notes[0].Iban = "IT60X0542811101000000123456";
  notes[0].CodFisc = "RSSMRA80A01A944X";
  notes[0].Scopo = "Fiera <Milano> & convegno €";
  notes[0].Documenti01 = "Biglietto treno";
  notes[0].Importo01 = "120,50";
  notes[0].TotAllegati = "1";
  notes[0].ImportoTot = "120,50";
  // Notes two and three leave most fields unset, so rows with gaps are exported as well.
  notes[1].NumNota = "2";
  notes[1].Data = "11/03/2024";
  notes[1].Dipendente = "Bianchi Città";
  notes[1].Destinazione = "Forlì";
  notes[2].NumNota = "3";
  notes[2].Itinerario = "Bologna - Roma";
  notes[2].Mezzi = "Treno";
  notes[2].Annotazioni = "Rientro anticipato";
  return notes;
}

// The export window on the archive of 2024 of a program folder whose name has
// a blank, opened as the note window opens it.
class ExportWindowTest : public ::testing::Test {
 protected:
  // Just the folder is made; the archive file is left to the tests, as some need it missing.
  ExportWindowTest() { std::filesystem::create_directory(folder.root()); }

  std::filesystem::path archivePath() const { return folder.noteArchive("2024"); }
  NoteArchive archive() const { return NoteArchive(archivePath()); }
  void store(const std::vector<TSchedaNota>& notes) { archive().appendAll(notes); }

  // The archive, and any fault in it, must be in place before this call, because the window reads
  // it while opening. A second call puts a new window in place of the one before.
  void open() {
    // The window has no parent, so the unique_ptr alone owns it.
    window = std::make_unique<TfrmExpNote>(nullptr, folder, services.services(), archivePath());
    ASSERT_TRUE(showActive(window.get()));
    // A message put off until the window is up comes now.
    QApplication::processEvents();
  }

  QTableView* grid() const { return find<QTableView>(window.get(), "grdRecords"); }
  QAbstractItemModel* model() const { return grid()->model(); }
  // Looks a column up by the name the model gives under its own role, not by the visible header.
  // An unknown name is a test failure and gives column 0, so the calls that follow can go on with
  // a column number in range.
  int column(const char* name) const {
    for (int c = 0; c < model()->columnCount(); ++c)
      if (model()->headerData(c, Qt::Horizontal, ExportGridModel::kColumnNameRole).toString() == name) return c;
    ADD_FAILURE() << "no column " << name;
    return 0;
  }
  QModelIndex index(int row, const char* name) const { return model()->index(row, column(name)); }
  QString cell(int row, const char* name) const { return index(row, name).data().toString(); }
  std::vector<QString> numbers() const {
    std::vector<QString> shown;
    for (int row = 0; row < model()->rowCount(); ++row) shown.push_back(cell(row, "colNum"));
    return shown;
  }

  // Clicks the cell and types into it key by key, as the user does; the
  // first key opens the cell's editor when the cell takes typing.
  void typeInto(int row, const char* name, const QString& text) {
    const QModelIndex target = index(row, name);
    grid()->scrollTo(target);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(target).center());
    ASSERT_EQ(grid()->currentIndex(), target);
    // With "Zeta", the grid gets the Z and whatever then has the focus gets the rest: the editor
    // just opened or, on a read-only cell, still the grid. The editor is left open, so a caller
    // that wants the text in the grid has to end the editing.
    type(grid(), text.left(1));
    type(QApplication::focusWidget(), text.mid(1));
  }

  void click(const char* control) { QTest::mouseClick(find(window.get(), control), Qt::LeftButton); }
  // A reference, so a test can also clear the record between rounds.
  std::vector<ShownMessage>& shown() { return services.messages.shown; }
  std::filesystem::path exportFile() const { return folder.exportFile(); }

  // What the command-line tool exports for the same archive.
  std::string cliExport() {
    // Written beside the program folder, not in it, so it cannot be mistaken for the window's own
    // file. The tool reads the archive on disk, so text typed into the grid is not in its result.
    // If the tool does not start or crashes, execute gives a negative code, which the check on 0
    // catches.
    const std::filesystem::path out = temp / "cli.xls";
    const int exitCode = QProcess::execute(
        QStringLiteral(QUARVESTO_CLI), {"--folder", QString::fromStdString(folder.root().string()), "notes", "export",
                                        "2024", "--out", QString::fromStdString(out.string())});
    EXPECT_EQ(exitCode, 0);
    return readBytes(out);
  }

  // The order matters: folder is built from the path of temp, and members are destroyed in
  // reverse, so the window goes before the services it was given and the temporary folder goes
  // last.
  TempFolder temp;
  ProgramFolder folder{temp / "Programma Note"};
  TestServices services;
  std::unique_ptr<TfrmExpNote> window;
};

TEST_F(ExportWindowTest, LooksAsDesigned) {
  open();
  EXPECT_EQ(window->windowTitle(), " Esporta archivio Note Spese in Microsoft Excel");
  EXPECT_TRUE(window->isModal());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
  // Equal limits mean that the window cannot be resized.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  // With a title bar, on a screen of 1366 x 768.
  EXPECT_LE(window->width(), 1366);
  // Leaves 30 pixels for the title bar, so the window may be 738 high.
  EXPECT_LE(window->height(), 768 - 30);
  const QRect screen = window->screen()->availableGeometry();
  // Centred from side to side; two pixels are allowed for rounding.
  EXPECT_LE(std::abs(window->frameGeometry().center().x() - screen.center().x()), 2);
  // The background just below the title banner.
  EXPECT_EQ(window->grab().toImage().pixel(4, 4), 0xFFEEEDEDu);
  EXPECT_EQ(find<QLabel>(window.get(), "panInfo")->text(), kInitialHint);
}

// Name, header, width and whether the column takes typing, left to right.
struct GridColumn {
  const char* name;
  const char* header;
  int width;
  bool editable;
};

// In the model's column order, since the test pairs entry c with column c. The first six take no
// typing and the other eleven do.
constexpr GridColumn kGridColumns[] = {
    {"colNum", "N.", 60, false},
    {"colNumNota", "Nota Spese n.", 150, false},
    {"colData", "Data emissione", 140, false},
    {"colDataPar", "Data partenza", 140, false},
    {"colDataRie", "Data rientro", 140, false},
    {"colUfficio", "Ufficio emittente", 250, false},
    {"colDipendente", "Dipendente", 250, true},
    {"colTelCel", "Tel. cellulare", 150, true},
    {"colIban", "IBAN", 220, true},
    {"colCodFisc", "Codice fiscale", 200, true},
    {"colScopo", "Scopo del viaggio", 280, true},
    {"colDestinazione", "Destinazione", 280, true},
    {"colItinerario", "Itinerario", 280, true},
    {"colMezzi", "Mezzi di trasporto", 280, true},
    {"colAnnotazioni", "Annotazioni", 280, true},
    {"colTotAllegati", "N. totale allegati", 140, true},
    {"colImportoTot", "Totale spese", 150, true},
};

TEST_F(ExportWindowTest, GridColumnsHaveTheirHeadersWidthsAndOnlyTheEditableOnesTakeTyping) {
  store(threeNotes());
  open();
  // Stops the test on a wrong count, as the loop uses the column number as an index into
  // kGridColumns.
  ASSERT_EQ(model()->columnCount(), static_cast<int>(std::size(kGridColumns)));
  for (int c = 0; c < model()->columnCount(); ++c) {
    const GridColumn& expected = kGridColumns[c];
    EXPECT_EQ(model()->headerData(c, Qt::Horizontal, ExportGridModel::kColumnNameRole).toString(), expected.name);
    EXPECT_EQ(model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), expected.header);
    EXPECT_EQ(grid()->horizontalHeader()->sectionSize(c), expected.width) << expected.name;

    // Kept for the read-only columns, where the typing must change nothing.
    const QString before = cell(0, expected.name);
    typeInto(0, expected.name, QStringLiteral("Zeta"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The grid takes the editor's text once the key has been handled.
    QApplication::processEvents();
    EXPECT_EQ(cell(0, expected.name), expected.editable ? QStringLiteral("Zeta") : before) << expected.name;
    // Neither does F2 open an editor on a read-only cell.
    QTest::keyClick(grid(), Qt::Key_F2);
    // For a cell being edited indexWidget gives the open editor, and null when there is none.
    const bool editing = grid()->indexWidget(grid()->currentIndex()) != nullptr;
    EXPECT_EQ(editing, expected.editable) << expected.name;
    // Closes the editor before the next column. Where none is open Esc is not sent, as it would
    // close the window.
    if (editing) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  }
  EXPECT_TRUE(window->isVisible()) << "Esc in a cell's editor leaves the window open";
}

TEST_F(ExportWindowTest, RowsAre21PixelsHighAndAlternate) {
  open();
  EXPECT_EQ(grid()->verticalHeader()->defaultSectionSize(), 21);
  EXPECT_EQ(grid()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
  // With nothing stored the grid still has ten rows, so row 5 exists.
  EXPECT_EQ(grid()->rowHeight(5), 21);
  EXPECT_TRUE(grid()->alternatingRowColors());
}

TEST_F(ExportWindowTest, ThreeNotesExportAsTheCommandLineExportsThem) {
  store(threeNotes());
  open();
  EXPECT_EQ(numbers(), (std::vector<QString>{"1", "2", "3"}));
  // The stored name has blanks on both sides; the grid shows it trimmed.
  EXPECT_EQ(cell(0, "colDipendente"), "Rossi Mario");
  EXPECT_EQ(cell(0, "colScopo"), "Fiera <Milano> & convegno €");
  EXPECT_EQ(cell(1, "colDestinazione"), "Forlì");
  EXPECT_EQ(cell(2, "colAnnotazioni"), "Rientro anticipato");

  // Taken in the order of the questions: yes to exporting, no to opening the file.
  services.messages.answers = {true, false};
  click("cmdEsporta");
  EXPECT_EQ(shown(), (std::vector{question(kAskExport), question(kAskOpen)}));
  // Compared as bytes, so the encoding and the treatment of the markup signs have to agree too.
  EXPECT_EQ(readBytes(exportFile()), cliExport());
  EXPECT_TRUE(services.shell.opened.empty());
}

TEST_F(ExportWindowTest, EmptyOrMissingArchiveShowsAndExportsTenEmptyRows) {
  for (const bool missing : {true, false}) {
    // Clears what the round before left; removing a file that is not there is no error.
    std::filesystem::remove(archivePath());
    if (!missing) writeBytes(archivePath(), "");
    open();
    EXPECT_TRUE(std::filesystem::is_regular_file(archivePath())) << "a missing archive is created empty";
    EXPECT_EQ(std::filesystem::file_size(archivePath()), 0u);
    ASSERT_EQ(model()->rowCount(), 10);
    // Even the row number is blank here, unlike in rows that hold a note.
    for (int row = 0; row < 10; ++row)
      for (int c = 0; c < model()->columnCount(); ++c) EXPECT_EQ(model()->index(row, c).data().toString(), "");

    services.messages.answers = {true, false};
    click("cmdEsporta");
    const std::string page = readBytes(exportFile());
    std::string emptyRow = "<tr>";
    // A row of the file has 16 cells, one fewer than the grid's 17 columns, and an empty cell
    // still carries its class and style.
    for (int c = 0; c < 16; ++c) emptyRow += "<td class=testo style=\"text-align: left;\"></td>";
    emptyRow += "</tr>";
    std::string tenEmptyRows;
    for (int row = 0; row < 10; ++row) tenEmptyRows += emptyRow;
    // The closing tag in front and the end of the table behind show that the ten rows follow a
    // finished row and that nothing comes after them.
    EXPECT_NE(page.find("</tr>" + tenEmptyRows + "</table>"), std::string::npos) << page;
    EXPECT_EQ(page, cliExport());
  }
}

TEST_F(ExportWindowTest, TypedCellReachesTheFileButNotTheArchive) {
  store(threeNotes());
  // The bytes before the window opens, to show at the end that neither typing nor exporting
  // changed the archive.
  const std::string stored = readBytes(archivePath());
  open();
  // Still in the cell's editor when the export starts.
  typeInto(1, "colDipendente", QStringLiteral("Verdi Anna è"));
  services.messages.answers = {true, false};
  // The click has to bring the editor's text into the grid before the rows are written, or the old
  // name would be exported.
  click("cmdEsporta");
  const std::string page = readBytes(exportFile());
  // The page holds the accented letter as the single byte E8, not as the two bytes of UTF-8. The <
  // that follows ends the hex escape.
  EXPECT_NE(page.find("<td class=testo style=\"text-align: left;\">Verdi Anna \xE8</td>"), std::string::npos) << page;
  EXPECT_EQ(page.find("Bianchi"), std::string::npos);
  EXPECT_EQ(cell(1, "colDipendente"), "Verdi Anna è");
  EXPECT_EQ(readBytes(archivePath()), stored);
}

TEST_F(ExportWindowTest, NoToTheFirstQuestionLeavesTheEarlierFileAndAsksNothingMore) {
  store(threeNotes());
  writeBytes(exportFile(), "earlier export");
  open();
  // The second answer is a yes that must stay unused: a second question would show up among the
  // messages, and acting on it among the opened files.
  services.messages.answers = {false, true};
  click("cmdEsporta");
  EXPECT_EQ(shown(), (std::vector{question(kAskExport)}));
  EXPECT_EQ(readBytes(exportFile()), "earlier export");
  EXPECT_TRUE(services.shell.opened.empty());
}

TEST_F(ExportWindowTest, SecondAnswerDecidesWhetherTheShellOpensTheNewFile) {
  store(threeNotes());
  for (const bool yes : {false, true}) {
    // Put back in each round, so an export that wrote nothing would fail the comparison instead of
    // finding the file of the round before.
    writeBytes(exportFile(), "earlier export");
    services.shell.opened.clear();
    open();
    services.messages.answers = {true, yes};
    click("cmdEsporta");
    EXPECT_EQ(readBytes(exportFile()), cliExport());
    const std::vector<QUrl> expected{QUrl::fromLocalFile(QString::fromStdString(exportFile().string()))};
    EXPECT_EQ(services.shell.opened, yes ? expected : std::vector<QUrl>{});
  }
}

TEST_F(ExportWindowTest, FailedWriteTellsWhyAndAsksNothingMore) {
  store(threeNotes());
  // A folder under the name of the export file makes the write fail.
  std::filesystem::create_directory(exportFile());
  open();
  // The second yes must stay unused, since there is no new file to open.
  services.messages.answers = {true, true};
  ::testing::internal::CaptureStderr();
  click("cmdEsporta");
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(shown(), (std::vector{question(kAskExport), plainBox(kExportFailed)}));
  // The log has to name the file that could not be written.
  EXPECT_NE(logged.find("Note_Spese.xls"), std::string::npos) << logged;
  EXPECT_TRUE(std::filesystem::is_directory(exportFile()));
  EXPECT_TRUE(services.shell.opened.empty());
}

TEST_F(ExportWindowTest, FailedReadKeepsTheRowsReadAndShowsTheAccessMessage) {
  constexpr int kNotes = 200;
  std::vector<TSchedaNota> notes(kNotes);
  // Numbers run from 1, so row r should hold note r + 1, and the count of good rows below relies
  // on that.
  for (std::size_t n = 0; n < notes.size(); ++n) notes[n].NumNota = std::to_string(n + 1);
  store(notes);
  // The disk fails under the last record: the blocks read before it are kept.
  FailingReads failing(archivePath(), (kNotes - 1) * TSchedaNota::kSize);
  ::testing::internal::CaptureStderr();
  open();
  const std::string logged = ::testing::internal::GetCapturedStderr();
  // The message also names the file; that line is taken out before the comparison with the fixed
  // text.
  EXPECT_EQ(withoutFileLine(shown(), archivePath()), (std::vector{plainBox(kAccessMessage)}));
  EXPECT_NE(logged.find("2024.nsd"), std::string::npos) << logged;
  // The grid has a row for each of the 200 notes, though not all of them could be read.
  ASSERT_EQ(model()->rowCount(), kNotes);
  // Counted, not fixed, since it depends on how many records one read takes in. The bounds below
  // ask for at least 1 and at most 199, as the last record cannot be read.
  int kept = 0;
  while (kept < kNotes && cell(kept, "colNumNota") == QString::number(kept + 1)) ++kept;
  EXPECT_GT(kept, 0);
  EXPECT_LT(kept, kNotes);
  for (int row = 0; row < kept; ++row) EXPECT_EQ(cell(row, "colNum"), QString::number(row + 1));
  // Past the last note read, the row number and the note number both stay blank; joining them
  // checks the two at once.
  for (int row = kept; row < kNotes; ++row) EXPECT_EQ(cell(row, "colNum") + cell(row, "colNumNota"), "") << row;
}

TEST_F(ExportWindowTest, UnreadableArchiveLeavesTheDesignedRowsAndShowsTheAccessMessage) {
  // A folder in place of the archive file makes reading fail from the start.
  std::filesystem::create_directory(archivePath());
  ::testing::internal::CaptureStderr();
  open();
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(withoutFileLine(shown(), archivePath()), (std::vector{plainBox(kAccessMessage)}));
  EXPECT_NE(logged.find("2024.nsd"), std::string::npos) << logged;
  // The same ten rows as for an empty archive.
  EXPECT_EQ(model()->rowCount(), 10);
}

TEST_F(ExportWindowTest, HintsFollowTheMouse) {
  open();
  // The places visited between the buttons empty the text, so each hint after them has to be put
  // up afresh.
  const std::pair<const char*, const char*> kMoves[] = {
      {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
      {"grdRecords", ""},
      {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
      {"panInfo", ""},
      {"cmdEsci", "Esci da questo ambiente di lavoro."},
      {"icoHand", ""},
      {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
      {"imgLogo", ""},
      {"cmdEsportaXlsx", "Esporta l'archivio in formato Excel moderno (.xlsx)."},
  };
  auto* panInfo = find<QLabel>(window.get(), "panInfo");
  for (const auto& [over, text] : kMoves) {
    moveMouseOver(find(window.get(), over));
    EXPECT_EQ(panInfo->text(), QString::fromUtf8(text)) << over;
  }
  // Puts a hint up first, so that the empty text read next is the work of the background.
  moveMouseOver(find(window.get(), "cmdGuida"));
  moveMouseTo(window.get(), {2, 2});
  EXPECT_EQ(panInfo->text(), "") << "the background";
}

TEST_F(ExportWindowTest, XlsxButtonWritesTheGridAsAWorkbookAndOpensIt) {
  store(threeNotes());
  open();
  EXPECT_EQ(find(window.get(), "cmdEsportaXlsx")->toolTip(), "Esporta in formato Excel moderno (.xlsx) (Ctrl+Shift+E)");
  // Written as a number this would lose its leading zeros, so it shows that the cell is kept as
  // text. The editor is still open when the button is clicked.
  typeInto(2, "colImportoTot", QStringLiteral("007"));
  services.messages.answers = {true, true};
  click("cmdEsportaXlsx");
  EXPECT_EQ(shown(), (std::vector{question(kAskExport), question(kAskOpen)}));
  // The stored notes turned into rows by exportRowOf; the typed value then replaces the last cell
  // of the third row.
  std::vector<ExportRow> expected;
  for (const TSchedaNota& note : threeNotes()) expected.push_back(exportRowOf(note));
  expected[2].back() = "007";
  const std::filesystem::path workbook = folder.root() / "Note_Spese.xlsx";
  EXPECT_EQ(workbookDifferences(workbook, expected), "");
  EXPECT_EQ(services.shell.opened, std::vector{QUrl::fromLocalFile(QString::fromStdString(workbook.string()))});
  // The .xlsx button must not write the file of the other format as well.
  EXPECT_FALSE(std::filesystem::exists(exportFile()));
}

// A sheet holds 1,048,576 rows, the titles' included: as many notes (empty
// records of a sparse archive) are refused before the question, nothing written.
TEST_F(ExportWindowTest, XlsxButtonRefusesMoreNotesThanASheetHolds) {
  // The file has to exist before resize_file can stretch it, so an empty one is made first.
  writeBytes(archivePath(), "");
  // With the title row, 1,048,576 notes need 1,048,577 rows, one more than a sheet has. The
  // largest archive that fits has 1,048,575 notes.
  std::filesystem::resize_file(archivePath(), kWorksheetRows * TSchedaNota::kSize);
  open();
  click("cmdEsportaXlsx");
  EXPECT_EQ(shown(), (std::vector{plainBox(QStringLiteral(
                         "Attenzione: un foglio di Excel non può contenere tutte le schede.\n\r\n\rLe schede sono "
                         "1048576, ma un foglio di Excel contiene al massimo 1.048.576 righe, quella dei titoli "
                         "compresa."))}));
  EXPECT_FALSE(std::filesystem::exists(folder.root() / "Note_Spese.xlsx"));
}

TEST_F(ExportWindowTest, EscAndCmdEsciCloseTheModalWindow) {
  for (const bool esc : {true, false}) {
    // A window of its own, without open(), because exec() both shows it and waits until it closes.
    TfrmExpNote dialog(nullptr, folder, services.services(), archivePath());
    const QString name = onNextModal([&] { dialog.exec(); },
                                     [&](QWidget* modal) {
                                       ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
                                       if (esc) {
                                         // The key goes to the control with the focus, as from a
                                         // keyboard, and has to close the window from there.
                                         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                                       } else {
                                         QTest::mouseClick(find(modal, "cmdEsci"), Qt::LeftButton);
                                       }
                                     });
    EXPECT_EQ(name, "TfrmExpNote");
    EXPECT_FALSE(dialog.isVisible());
  }
  // Leaving the window by either way shows no message.
  EXPECT_TRUE(shown().empty());
}

// Both formats have a key, as help has F1.
TEST_F(ExportWindowTest, EachExportHasAKey) {
  store(threeNotes());
  open();
  for (const QKeyCombination keys : {Qt::CTRL | Qt::Key_E, Qt::CTRL | Qt::SHIFT | Qt::Key_E}) {
    // The record is emptied so that each round sees its own question alone.
    shown().clear();
    // No answer is lined up here; the check after the loop counts that as a No.
    QTest::keyClick(window.get(), keys.key(), keys.keyboardModifiers());
    EXPECT_EQ(shown(), (std::vector{question(kAskExport)})) << keys.toCombined();
  }
  EXPECT_FALSE(std::filesystem::exists(exportFile())) << "No to the question exports nothing";
}

TEST_F(ExportWindowTest, HelpAndF1OpenTheExportTopic) {
  open();
  // The button and the key must lead to the same topic, so both go through the same steps.
  const std::function<void()> kAsks[] = {
      [this] { click("cmdGuida"); },
      [this] { QTest::keyClick(window.get(), Qt::Key_F1); },
  };
  for (const auto& ask : kAsks) {
    // The help window of the round before took the focus, so the export window is made active
    // again before the key is sent to it.
    ASSERT_TRUE(showActive(window.get()));
    QString title;
    const QString opened = onNextModal(ask, [&](QWidget* modal) {
      // Read before the click, which closes the help window.
      title = find<QLabel>(modal, "lblTitolo")->text();
      QTest::mouseClick(find(modal, "btnChiudi"), Qt::LeftButton);
    });
    EXPECT_EQ(opened, "TfrmGuida");
    EXPECT_EQ(title, "Esportazione archivio Note Spese in Excel");
  }
}

}  // namespace
}  // namespace quarvesto::testing
