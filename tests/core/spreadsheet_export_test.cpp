/*
 * Checks the export of expense notes as an HTML table in a .xls file: which cells a note gives,
 * the exact bytes, and what is on disk after a write succeeds or fails. exportRowOf turns a note
 * into sixteen cells, exportRows gathers the rows of an archive, and spreadsheetBytes builds in
 * memory the page that writeSpreadsheet puts in the file. That page is the reference for most
 * written files, and a stored fixture pins both down.
 */
#include "core/spreadsheet_export.hpp"

#include <gtest/gtest.h>

#include "core/io_error.hpp"
#include "support/file_size_limit.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto {
namespace {

using testing::LimitedOutcome;
using testing::readBytes;
using testing::ReadOnly;
using testing::TempFolder;
using testing::underFileSizeLimit;
using testing::writeBytes;

const std::filesystem::path kFixtures = QUARVESTO_FIXTURES;

// These values are tied to the bytes of export_two_rows.xls: a change here needs the same change
// in the fixture. They cover outer blanks, accented letters, the euro sign, the markup characters
// &, < and >, and fields left empty.
std::vector<ExportRow> twoRows() {
  TSchedaNota first;
  first.NumNota = "1";
  first.Data = "05/03/2024";
  first.DataPar = "05/03/2024";
  first.DataRie = "07/03/2024";
  first.Ufficio = "Sede di Forlì";
  first.Dipendente = "  Rossi Mario  ";
  first.TelCel = "333 1234567";
  first.Iban = "IT60X0542811101000000123456";
  first.CodFisc = "RSSMRA85T10A562S";
  first.Documenti01 = "Biglietto";  // the expense lines are not exported
  first.Importo01 = "120,50";
  first.Scopo = "Visita cliente";
  first.Destinazione = "Milano";
  first.Itinerario = "Forlì - Milano";
  first.Mezzi = "Treno";
  first.Annotazioni = "Pranzo € 12,50";
  first.TotAllegati = "3";
  first.ImportoTot = "120,50";

  TSchedaNota second;
  second.NumNota = "2";
  second.Data = "06/03/2024";
  second.Ufficio = "Sede";
  second.Dipendente = "Bianchi & Figli";
  second.Scopo = "Spesa <100 euro>";
  second.Destinazione = "Roma";
  second.Mezzi = "Auto";
  second.Annotazioni = "Ω simbolo";  // not in the code page
  second.TotAllegati = "0";
  second.ImportoTot = "0,00";
  return {exportRowOf(first), exportRowOf(second)};
}

TEST(SpreadsheetExport, RowTakesTheSixteenColumnsInOrder) {
  TSchedaNota note;
  // Every field, exported or not, holds its own name between a blank and a tab. A wrong or
  // misplaced column thus shows up by name, and " Scopo\t" must come out trimmed as "Scopo".
  for (const auto& field : TSchedaNota::kFields) {
    std::string& value = note.*(field.member);
    value = " ";
    value += field.name;
    value += '\t';
  }
  const ExportRow expected = {"NumNota", "Data",        "DataPar",     "DataRie",   "Ufficio",      "Dipendente",
                              "TelCel",  "Iban",        "CodFisc",     "Scopo",     "Destinazione", "Itinerario",
                              "Mezzi",   "Annotazioni", "TotAllegati", "ImportoTot"};
  EXPECT_EQ(exportRowOf(note), expected);
}

TEST(SpreadsheetExport, RowsFollowTheFileAndAnEmptyArchiveGivesTenEmptyRows) {
  TempFolder folder;
  const NoteArchive archive(folder / "2024.nsd");
  EXPECT_EQ(exportRows(archive), std::vector<ExportRow>(10));
  EXPECT_FALSE(std::filesystem::exists(archive.path())) << "a missing archive is not created";
  archive.count();
  EXPECT_EQ(exportRows(archive), std::vector<ExportRow>(10));

  TSchedaNota first, second;
  first.NumNota = "1";
  second.NumNota = "2";
  second.ImportoTot = "3,00";
  // The ten empty rows stand in only for an archive without notes: two notes give two rows, with
  // no padding up to ten.
  archive.appendAll({first, second});
  EXPECT_EQ(exportRows(archive), (std::vector<ExportRow>{exportRowOf(first), exportRowOf(second)}));
}

TEST(SpreadsheetExport, FileMatchesTheFixtureByteForByte) {
  TempFolder folder;
  const auto path = folder / "Note_Spese.xls";
  writeSpreadsheet(path, twoRows());
  const std::string expected = readBytes(kFixtures / "export_two_rows.xls");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(readBytes(path), expected);
  EXPECT_EQ(spreadsheetBytes(twoRows()), expected);
}

TEST(SpreadsheetExport, EmptyRowsGiveEmptyCells) {
  const std::string none = spreadsheetBytes({});
  EXPECT_TRUE(none.ends_with("Totale spese</td></tr></table></body></html>"));
  const std::string emptyCells = spreadsheetBytes(std::vector<ExportRow>(10));
  std::string rows;
  for (int r = 0; r < 10; ++r) {
    rows += "<tr>";
    for (int c = 0; c < 16; ++c) rows += "<td class=testo style=\"text-align: left;\"></td>";
    rows += "</tr>";
  }
  // The closing tags </table></body></html> are 22 characters long. They are cut from the page
  // without rows and put back after the 160 empty cells.
  EXPECT_EQ(emptyCells, none.substr(0, none.size() - 22) + rows + "</table></body></html>");
}

// The order of a directory listing is unspecified, so the result can be compared directly only
// while one name is expected.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST(SpreadsheetExport, ExportReplacesTheFileAndLeavesNoTemporary) {
  TempFolder folder;
  const auto path = folder / "Note_Spese.xls";
  // The old content is long filler, so a write that did not drop all of it would leave x's behind
  // and fail the comparison.
  writeBytes(path, std::string(100000, 'x'));
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  writeSpreadsheet(path, {});
  EXPECT_EQ(readBytes(path), spreadsheetBytes({}));
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Note_Spese.xls"});
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A write refused midway leaves the earlier export whole.
TEST(SpreadsheetExport, FailingWriteLeavesTheEarlierFileWholeAndNoTemporary) {
  TempFolder folder;
  const auto path = folder / "Note_Spese.xls";
  writeSpreadsheet(path, twoRows());
  const std::string earlier = readBytes(path);
  // The page of 200 rows must be over four times the size limit set below, which is the size of
  // the earlier file. The write then fails partway through the page, not at its very end.
  const std::vector<ExportRow> longer(200, twoRows().front());
  ASSERT_GT(spreadsheetBytes(longer).size(), 4 * earlier.size());

  EXPECT_EQ(underFileSizeLimit(earlier.size(), [&] { writeSpreadsheet(path, longer); }),
            LimitedOutcome::FailedWithIoError);
  EXPECT_EQ(readBytes(path), earlier);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Note_Spese.xls"});
}

// The archive is exported a block at a time: the file is the same as the page
// built whole, across blocks and for an archive with no note.
TEST(SpreadsheetExport, ArchiveExportStreamsTheSamePage) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  const auto path = folder / "Note_Spese.xls";
  for (const std::size_t notes : {0u, 1u, 300u}) {
    // Each round starts without an archive file. With 0 notes none is made, so that round compares
    // the ten empty rows given for a missing archive.
    std::filesystem::remove(archive.path());
    for (std::size_t i = 0; i < notes; ++i) {
      TSchedaNota note;
      note.NumNota = std::to_string(i + 1);
      note.Ufficio = "Sede di Forlì & Cesena";
      note.Annotazioni = std::string(200, 'x');
      archive.append(note);
    }
    writeSpreadsheet(path, archive);
    EXPECT_EQ(readBytes(path), spreadsheetBytes(exportRows(archive))) << notes << " notes";
  }
  // An empty row alone takes 761 bytes (16 cells of 47, plus the row tags), so 300 filled rows go
  // well past 131,072.
  EXPECT_GT(readBytes(path).size(), std::size_t{1} << 17) << "the last export spans several blocks";
}

TEST(SpreadsheetExport, ReadOnlyExportIsRefusedNotReplaced) {
  TempFolder folder;
  const auto path = folder / "Note_Spese.xls";
  writeSpreadsheet(path, twoRows());
  const std::string earlier = readBytes(path);
  // On POSIX, renaming a file over another depends on the permissions of the folder, not of the
  // file replaced, so a rename alone would not give this refusal.
  ReadOnly guard(path);
  QUARVESTO_REQUIRE_READ_ONLY(guard);
  EXPECT_THROW(writeSpreadsheet(path, {}), IoError);
  EXPECT_EQ(readBytes(path), earlier);
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Note_Spese.xls"});
}

TEST(SpreadsheetExport, FailureNamesThePath) {
  TempFolder folder;
  // One target lies in a folder that does not exist, the other is itself a folder. In both cases
  // the error must carry the path the caller asked for, not that of a temporary file.
  const std::filesystem::path paths[] = {folder / "missing" / "Note_Spese.xls", folder.path()};
  for (const auto& path : paths) {
    try {
      writeSpreadsheet(path, {});
      ADD_FAILURE() << "no error for " << path;
    } catch (const IoError& e) {
      EXPECT_EQ(e.path(), path);
    }
  }
}

}  // namespace
}  // namespace quarvesto
