/*
 * Builds archive folders with known defects, runs the verify command on them and compares its
 * whole output and exit code. Archives are written through the archive classes or the add command,
 * and damage that these would not produce is made by editing the bytes or the folder afterwards.
 * Exit code 1 goes with at least one problem, 0 with none, and lines marked as information do not
 * count as problems.
 */
#include <gtest/gtest.h>

#include "cli_runner.hpp"
#include "core/archive_file.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto::testing {
namespace {

TEST(VerifyCommand, ReportsEveryProblemWithItsPlace) {
  TempFolder folder;
  NoteArchive notes(folder / "2024.nsd");
  notes.append(TSchedaNota{});
  notes.append(TSchedaNota{});
  std::string bytes = readBytes(notes.path());
  // Index 3321 + 21 = 3342 is the byte that verify reads as the length of Data in record 2. It is
  // changed in the raw bytes after both records are stored, and record 1 stays intact so that the
  // number in the message can be told from a fixed one.
  bytes[3321 + 21] = static_cast<char>(11);  // Data of record 2 holds at most 10
  // Three bytes more than two whole records: they must be reported as a remainder and not counted
  // as a third record.
  writeBytes(notes.path(), bytes + "xyz");
  NoteArchive(folder / "2025.nsd").append(TSchedaNota{});
  EmployeeArchive employees(folder / "Archivio_Dipendenti.pro");
  employees.append(TSchedaDipendente{});
  employees.append(TSchedaDipendente{});
  std::filesystem::create_directories(folder / "Anagrafica");
  // The four letters are no picture, yet sheet 1 is not reported: here the presence of the file is
  // enough.
  writeBytes(folder / "Anagrafica" / "Scheda_Dipendente_1.jpg", "jpeg");

  const auto r = runCli({"--folder", folder.path().string(), "verify"});
  EXPECT_EQ(r.exitCode, 1);
  // The full text fixes the order as well: the years ascending, then the employees, and within a
  // file the count, the spare bytes and the fields. It also fixes the singular "1 scheda" beside
  // "2 schede".
  EXPECT_EQ(r.out,
            "2024.nsd: 2 schede\n"
            "2024.nsd: 3 byte finali che non formano una scheda intera\n"
            "2024.nsd: scheda 2, campo Data: lunghezza 11 oltre la capacità 10\n"
            "2025.nsd: 1 scheda\n"
            "Archivio_Dipendenti.pro: 2 schede\n"
            "Archivio_Dipendenti.pro: informazione: scheda 2 senza foto (Anagrafica/Scheda_Dipendente_2.jpg), al suo "
            "posto il ritratto di riserva\n");
}

TEST(VerifyCommand, CleanFolderPasses) {
  TempFolder folder;
  NoteArchive(folder / "2024.nsd").append(TSchedaNota{});
  const auto r = runCli({"--folder", folder.path().string(), "verify"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.out, "2024.nsd: 1 scheda\nArchivio_Dipendenti.pro: assente\nnessun problema trovato\n");
  // Verify only reads: an employee archive that is absent is reported so and must not be created
  // by opening it.
  EXPECT_FALSE(std::filesystem::exists(folder / "Archivio_Dipendenti.pro"));
}

// The windows and the printed sheet show the placeholder portrait for a sheet
// without its photo: verify tells of it, and finds no problem.
TEST(VerifyCommand, SheetsWithoutPhotoAreInformationNotProblems) {
  TempFolder folder;
  const auto added = runCli({"--folder", folder.path().string(), "employees", "add"}, R"([{}, {}])");
  ASSERT_EQ(added.exitCode, 0) << added.err;
  std::filesystem::create_directories(folder / "Anagrafica");
  // Only sheet 2 gets a photo, the reverse of the first test, so the sheet named must follow from
  // the files present.
  writeBytes(folder / "Anagrafica" / "Scheda_Dipendente_2.jpg", "jpeg");

  const auto r = runCli({"--folder", folder.path().string(), "verify"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.out,
            "Archivio_Dipendenti.pro: 2 schede\n"
            "Archivio_Dipendenti.pro: informazione: scheda 1 senza foto (Anagrafica/Scheda_Dipendente_1.jpg), al suo "
            "posto il ritratto di riserva\n"
            "nessun problema trovato\n");
}

TEST(VerifyCommand, FoldersInPlaceOfArchivesAreFindings) {
  TempFolder folder;
  // The names are those of archives but the entries are folders, so each gets a single finding and
  // no record count.
  std::filesystem::create_directory(folder / "2024.nsd");
  std::filesystem::create_directory(folder / "Archivio_Dipendenti.pro");
  const auto r = runCli({"--folder", folder.path().string(), "verify"});
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.out, "2024.nsd: non è un file\nArchivio_Dipendenti.pro: non è un file\n");
}

TEST(VerifyCommand, ReportsAttachmentNamesLeadingOutOfTheirFolder) {
  TempFolder folder;
  EmployeeArchive employees(folder / "Archivio_Dipendenti.pro");
  TSchedaDipendente sheet;
  // A plain name whose file is never created here; the expected output has no line for it, unlike
  // the two names below.
  sheet.File01 = "contratto.pdf";
  sheet.File02 = "../x";
  // The slash makes the name invalid. The escape character must come out as '?', so that printing
  // the finding cannot send a control sequence to the terminal.
  sheet.File03 = "x\x1b[2J/y";
  employees.append(sheet);
  TSchedaDipendente linked;
  linked.File01 = "link_out";
  employees.append(linked);
  std::filesystem::create_directories(folder / "Documenti_Allegati");
  // The stored name link_out looks plain, so the finding can only come from following the link to
  // its target outside the folder.
  std::filesystem::create_symlink("/etc/passwd", folder / "Documenti_Allegati" / "link_out");
  std::filesystem::create_directories(folder / "Anagrafica");
  // Both sheets get a photo, which keeps the information lines out of the expected output.
  writeBytes(folder / "Anagrafica" / "Scheda_Dipendente_1.jpg", "jpeg");
  writeBytes(folder / "Anagrafica" / "Scheda_Dipendente_2.jpg", "jpeg");
  const auto r = runCli({"--folder", folder.path().string(), "verify"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out,
            "Archivio_Dipendenti.pro: 2 schede\n"
            "Archivio_Dipendenti.pro: scheda 1, campo File02: nome di allegato non valido: ../x\n"
            "Archivio_Dipendenti.pro: scheda 1, campo File03: nome di allegato non valido: x?[2J/y\n"
            "Archivio_Dipendenti.pro: scheda 2, campo File01: collegamento che porta fuori da Documenti_Allegati: "
            "link_out\n");
}

}  // namespace
}  // namespace quarvesto::testing
