// The add command on a failing disk, run in this process so that the disk can
// fail where the test says.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "arguments.hpp"
#include "core/append_journal.hpp"
#include "core/archive_file.hpp"
#include "core/io_faults.hpp"
#include "record_commands.hpp"
#include "support/failing_disk.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto::testing {
namespace {

using io_faults::Operation;

class AddFaults : public ::testing::Test {
 protected:
  AddFaults() {
    writeBytes(input, R"([{"NumNota": "2"}, {"NumNota": "3"}])");
    TSchedaNota first;
    first.NumNota = "1";
    archive.append(first);
  }

  // notes add 2024 with the input, under `faults`; what it printed.
  std::string add(const std::vector<io_faults::Fault>& faults) {
    std::ostringstream out;
    cli::Arguments args({"add", "2024", input.string()});
    const FailingDisk disk(faults);
    cli::runNotes(ProgramFolder(folder.path()), args, out);
    return out.str();
  }

  TempFolder folder;
  const std::filesystem::path input = folder / "note.json";
  const NoteArchive archive{ProgramFolder(folder.path()).noteArchive(Year("2024"))};
};

// The records are on disk and stay: they are reported, so that nobody adds
// them a second time. The journal's close comes before the archive's.
TEST_F(AddFaults, RecordsWhoseCloseFailedAreReportedAsAdded) {
  EXPECT_EQ(add({{.operation = Operation::Close, .nth = 2}}), "2\n3\n");
  EXPECT_EQ(archive.count(), 3u);
}

TEST_F(AddFaults, AnArchiveThatCannotBePutBackIsTold) {
  const std::string before = readBytes(archive.path());
  try {
    add({{.operation = Operation::Write, .nth = 2, .error = ENOSPC, .passed = 100},
         {.operation = Operation::Truncate}});
    ADD_FAILURE() << "the add did not fail";
  } catch (const IoError& e) {
    EXPECT_EQ(std::string(e.what()), "impossibile ripristinare l'archivio dopo un'aggiunta non riuscita: " +
                                         archive.path().string() + ": errore di lettura o scrittura sul disco");
  }
  EXPECT_TRUE(std::filesystem::exists(journalPath(archive.path())));
  EXPECT_TRUE(ArchiveFile(archive.path(), TSchedaNota::kSize).restoreInterruptedAppend());
  EXPECT_TRUE(readBytes(archive.path()) == before);
}

}  // namespace
}  // namespace quarvesto::testing
