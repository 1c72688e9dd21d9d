#include "core/xlsx_export.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/io_error.hpp"
#include "support/file_size_limit.hpp"
#include "support/temp_folder.hpp"
#include "support/workbook_reader.hpp"

namespace quarvesto {
namespace {

using testing::LimitedOutcome;
using testing::readBytes;
using testing::ReadOnly;
using testing::TempFolder;
using testing::underFileSizeLimit;
using testing::workbookDifferences;
using testing::writeBytes;

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

ExportRow rowOf(std::initializer_list<std::string> cells) {
  ExportRow row;
  std::copy(cells.begin(), cells.end(), row.begin());
  return row;
}

// The workbook is built in a folder of its own under TMPDIR: point TMPDIR at a
// folder of the test to see that nothing is left there.
class XlsxExport : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* earlier = std::getenv("TMPDIR");
    if (earlier) earlierTmpdir_ = earlier;
    ::setenv("TMPDIR", scratch.path().c_str(), 1);
  }
  void TearDown() override {
    if (earlierTmpdir_)
      ::setenv("TMPDIR", earlierTmpdir_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    EXPECT_TRUE(std::filesystem::is_empty(scratch.path())) << "a temporary folder was left behind";
  }

  TempFolder folder;
  TempFolder scratch;
  const std::filesystem::path path = folder / "Note_Spese.xlsx";

 private:
  std::optional<std::string> earlierTmpdir_;
};

// Typed grid cells may carry blanks: they are trimmed as in Note_Spese.xls,
// and every cell stays the text it was.
TEST_F(XlsxExport, RowsReadBackTrimmedAsText) {
  const std::vector<ExportRow> rows = {
      rowOf({" 007 ", "05/03/2024", "", "07/03/2024", "Sede di Forlì", "\tRossi Mario\n", "333 1234567",
             "IT60X0542811101000000123456", "RSSMRA85T10A562S", "A<B & C>", "Milano", "Forlì - Milano", "Treno",
             "Pranzo € 12,50", "3", "120,50"}),
      rowOf({"1e3", "=1+2"}),
      ExportRow{},
  };
  writeWorkbook(path, rows);
  std::vector<ExportRow> expected = rows;
  expected[0][0] = "007";
  expected[0][5] = "Rossi Mario";
  EXPECT_EQ(workbookDifferences(path, expected), "");
}

// XML holds no control characters: each is written as Excel's escape
// "_xHHHH_", which the reader shows as it stands; a NUL of a damaged record
// too, with the text after it.
TEST_F(XlsxExport, ControlCharactersAreWrittenAsExcelEscapes) {
  using namespace std::string_literals;
  writeWorkbook(path, {rowOf({"Rossi\0Mario"s, "a\x01z", "\0x\0\0y\0"s})});
  EXPECT_EQ(workbookDifferences(path, {rowOf({"Rossi_x0000_Mario", "a_x0001_z", "x_x0000__x0000_y"})}), "");
}

TEST_F(XlsxExport, ReplacesTheFileWholeKeepingItsPermissions) {
  writeBytes(path, std::string(100000, 'x'));
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  writeWorkbook(path, std::vector<ExportRow>(3));
  EXPECT_EQ(readBytes(path).substr(0, 4), "PK\x03\x04") << "a zip container";
  EXPECT_EQ(workbookDifferences(path, std::vector<ExportRow>(3)), "");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Note_Spese.xlsx"});
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(XlsxExport, ArchiveGivesItsNotesOrTenEmptyRowsAndIsNotCreated) {
  const NoteArchive archive(folder / "2024.nsd");
  writeWorkbook(path, archive);
  EXPECT_FALSE(std::filesystem::exists(archive.path()));
  EXPECT_EQ(workbookDifferences(path, std::vector<ExportRow>(10)), "");

  TSchedaNota note;
  note.NumNota = "12";
  note.Documenti01 = "Biglietto";  // the expense lines are not exported
  note.ImportoTot = "3,00";
  archive.appendAll({note, note});
  writeWorkbook(path, archive);
  EXPECT_EQ(workbookDifferences(path, exportRows(archive)), "");
}

TEST_F(XlsxExport, FailureNamesThePathAndLeavesNothing) {
  const std::filesystem::path paths[] = {folder / "missing" / "Note_Spese.xlsx", folder.path()};
  for (const auto& target : paths) {
    try {
      writeWorkbook(target, std::vector<ExportRow>(1));
      ADD_FAILURE() << "no error for " << target;
    } catch (const IoError& e) {
      EXPECT_EQ(e.path(), target);
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

std::size_t openFiles() {
  const std::filesystem::directory_iterator fds("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
}

// A cell longer than Excel takes (32,767 characters; only a typed grid cell
// can be) stops the export midway: nothing is replaced, nothing stays open.
TEST_F(XlsxExport, RefusedCellStopsTheExportAndLeavesNothingOpen) {
  writeBytes(path, "earlier");
  const std::size_t before = openFiles();
  const std::vector<ExportRow> rows = {rowOf({"1"}), rowOf({"2", std::string(40000, 'x')})};
  try {
    writeWorkbook(path, rows);
    ADD_FAILURE() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.path(), path);
  }
  EXPECT_EQ(readBytes(path), "earlier");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Note_Spese.xlsx"});
  EXPECT_EQ(openFiles(), before);
}

// A sheet holds 1,048,576 rows, the titles' included: an archive of as many
// notes (empty records of a sparse file) is refused before anything is written.
TEST_F(XlsxExport, MoreNotesThanASheetHoldsAreRefusedAtOnce) {
  writeBytes(path, "earlier");
  const NoteArchive archive(folder / "2024.nsd");
  writeBytes(archive.path(), "");
  std::filesystem::resize_file(archive.path(), kWorksheetRows * TSchedaNota::kSize);
  try {
    writeWorkbook(path, archive);
    ADD_FAILURE() << "no error";
  } catch (const IoError& e) {
    EXPECT_EQ(e.path(), path);
    EXPECT_EQ(e.reason(),
              "le note sono 1048576, ma un foglio di Excel contiene al massimo 1.048.576 righe, quella dei titoli "
              "compresa");
  }
  EXPECT_EQ(readBytes(path), "earlier");
}

TEST_F(XlsxExport, ReadOnlyFileIsRefusedNotReplaced) {
  writeBytes(path, "earlier");
  ReadOnly guard(path);
  QUARVESTO_REQUIRE_READ_ONLY(guard);
  EXPECT_THROW(writeWorkbook(path, std::vector<ExportRow>(1)), IoError);
  EXPECT_EQ(readBytes(path), "earlier");
  EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Note_Spese.xlsx"});
}

// A write refused midway leaves the earlier workbook whole: in the target, or
// in the temporary files, which hold the rows uncompressed.
TEST_F(XlsxExport, FailingWriteLeavesTheEarlierFileWhole) {
  const std::vector<ExportRow> longer(2000, rowOf({"1", std::string(200, 'x')}));
  writeWorkbook(path, longer);
  const std::size_t compressed = readBytes(path).size();
  ASSERT_LT(compressed + 1000, longer.size() * 200) << "the rows must outgrow the workbook";
  writeWorkbook(path, std::vector<ExportRow>(1));
  const std::string earlier = readBytes(path);
  for (const std::size_t limit : {earlier.size() + 100, compressed + 1000}) {
    EXPECT_EQ(underFileSizeLimit(limit, [&] { writeWorkbook(path, longer); }), LimitedOutcome::FailedWithIoError)
        << limit;
    EXPECT_TRUE(readBytes(path) == earlier) << "the earlier workbook was replaced, limit " << limit;
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Note_Spese.xlsx"});
  }
}

}  // namespace
}  // namespace quarvesto
