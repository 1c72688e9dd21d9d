// The archive on a failing disk: every way a write or an append can fail
// leaves the archive as it was, or says that it could not.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/append_journal.hpp"
#include "core/archive_file.hpp"
#include "core/io_faults.hpp"
#include "support/failing_disk.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto {
namespace {

using io_faults::Fault;
using io_faults::Operation;
using testing::FailingDisk;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

constexpr std::size_t kHalfNote = TSchedaNota::kSize / 2;

TSchedaNota noteNumbered(const std::string& n) {
  TSchedaNota note;
  note.NumNota = n;
  note.Dipendente = "Dipendente " + n;
  return note;
}

std::string bytesOf(const TSchedaNota& note) {
  const auto bytes = encodeRecord(note);
  return {bytes.begin(), bytes.end()};
}

// Whether the failure raised by `work` says `words`.
::testing::AssertionResult failsSaying(const std::function<void()>& work, const std::string& words) {
  try {
    work();
  } catch (const IoError& e) {
    if (std::string(e.what()).find(words) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the failure says: " << e.what();
  }
  return ::testing::AssertionFailure() << "no failure";
}

// Three notes, and the start of a fourth that a cut-short write left.
std::string writeThreeNotesAndACutShortOne(const std::filesystem::path& path) {
  const std::string bytes =
      bytesOf(noteNumbered("1")) + bytesOf(noteNumbered("2")) + bytesOf(noteNumbered("3")) + "cut";
  writeBytes(path, bytes);
  return bytes;
}

class ArchiveFaults : public ::testing::Test {
 protected:
  TempFolder folder;
  NoteArchive archive{folder / "2024.nsd"};
  const std::string before = writeThreeNotesAndACutShortOne(archive.path());
};

// A record half old and half new would be worse than the old one.
TEST_F(ArchiveFaults, AFailedOverwriteIsPutBack) {
  const std::vector<Fault> faults = {
      {.operation = Operation::Write, .error = ENOSPC, .passed = kHalfNote},
      {.operation = Operation::Sync},
  };
  for (const Fault& fault : faults) {
    {
      const FailingDisk disk({fault});
      EXPECT_TRUE(failsSaying([&] { archive.write(2, noteNumbered("20")); }, "impossibile scrivere l'archivio"));
    }
    EXPECT_TRUE(readBytes(archive.path()) == before) << static_cast<int>(fault.operation);
  }
}

TEST_F(ArchiveFaults, AnOverwriteThatCannotBePutBackSaysSo) {
  const FailingDisk disk({{.operation = Operation::Write, .error = ENOSPC, .passed = kHalfNote, .times = 2}});
  EXPECT_TRUE(failsSaying([&] { archive.write(2, noteNumbered("20")); },
                          "impossibile ripristinare la scheda 2 dopo una scrittura non riuscita: "));
}

// Each step of an append that can fail: the journal's writing, flushing and
// closing, the records' writing and flushing, the journal's removal.
TEST_F(ArchiveFaults, AFailedAppendIsCutBack) {
  const std::vector<Fault> faults = {
      {.operation = Operation::Write, .nth = 1, .error = ENOSPC},
      {.operation = Operation::Sync, .nth = 1},
      {.operation = Operation::Sync, .nth = 2},
      {.operation = Operation::Close, .nth = 1},
      {.operation = Operation::Write, .nth = 2, .error = ENOSPC, .passed = TSchedaNota::kSize + kHalfNote},
      {.operation = Operation::Sync, .nth = 3},
      {.operation = Operation::Sync, .nth = 4},
  };
  for (const Fault& fault : faults) {
    const std::string step = std::to_string(static_cast<int>(fault.operation)) + "/" + std::to_string(fault.nth);
    {
      const FailingDisk disk({fault});
      EXPECT_THROW(archive.appendAll({noteNumbered("4"), noteNumbered("5")}), IoError) << step;
    }
    EXPECT_TRUE(readBytes(archive.path()) == before) << step;
    EXPECT_FALSE(std::filesystem::exists(journalPath(archive.path()))) << step;
  }
  EXPECT_EQ(archive.append(noteNumbered("4")), 4u);
}

// The archive stays longer than it was: the user is told, and the journal
// left beside it lets the next writer put it back.
TEST_F(ArchiveFaults, ACutBackThatFailsIsToldAndLeftToTheNextWriter) {
  const Fault recordsCutShort = {
      .operation = Operation::Write, .nth = 2, .error = ENOSPC, .passed = TSchedaNota::kSize + kHalfNote};
  const std::vector<std::vector<Fault>> cases = {
      {recordsCutShort, {.operation = Operation::Truncate}},
      {{.operation = Operation::Write,
        .nth = 2,
        .error = ENOSPC,
        .passed = TSchedaNota::kSize + kHalfNote,
        .times = 2}},
      {recordsCutShort, {.operation = Operation::Sync, .nth = 3}},
  };
  for (const auto& faults : cases) {
    {
      const FailingDisk disk(faults);
      EXPECT_TRUE(failsSaying(
          [&] {
            archive.appendAll({noteNumbered("4"), noteNumbered("5")});
          },
          "impossibile ripristinare l'archivio dopo un'aggiunta non riuscita: "));
    }
    EXPECT_TRUE(std::filesystem::exists(journalPath(archive.path())));
    EXPECT_TRUE(ArchiveFile(archive.path(), TSchedaNota::kSize).restoreInterruptedAppend());
    EXPECT_TRUE(readBytes(archive.path()) == before);
    EXPECT_FALSE(std::filesystem::exists(journalPath(archive.path())));
  }
}

// Once the records are on disk and the journal gone, they stay: a close that
// fails then must not make the caller write them a second time.
TEST_F(ArchiveFaults, AWriteWhoseCloseFailsIsReportedAsDone) {
  struct Case {
    std::string what;
    unsigned close;  // which close fails: the journal's comes before the archive's
    std::function<void()> write;
    std::string after;
  };
  const std::string firstThree = before.substr(0, 3 * TSchedaNota::kSize);
  const Case cases[] = {
      {"overwrite", 1, [&] { archive.write(2, noteNumbered("20")); },
       bytesOf(noteNumbered("1")) + bytesOf(noteNumbered("20")) + bytesOf(noteNumbered("3")) + "cut"},
      {"append", 2,
       [&] {
         EXPECT_EQ(archive.appendAll({noteNumbered("4"), noteNumbered("5")}), 4u);
       },
       firstThree + bytesOf(noteNumbered("4")) + bytesOf(noteNumbered("5"))},
  };
  for (const Case& c : cases) {
    writeBytes(archive.path(), before);
    {
      const FailingDisk disk({{.operation = Operation::Close, .nth = c.close}});
      EXPECT_NO_THROW(c.write()) << c.what;
    }
    EXPECT_TRUE(readBytes(archive.path()) == c.after) << c.what;
    EXPECT_FALSE(std::filesystem::exists(journalPath(archive.path()))) << c.what;
  }
}

TEST_F(ArchiveFaults, BytesThatAreNotWholeRecordsAreTheCallersMistake) {
  const ArchiveFile file(archive.path(), TSchedaNota::kSize);
  const std::vector<char> oneAndABit(TSchedaNota::kSize + 1);
  const std::span<const char> shortOne(oneAndABit.data(), TSchedaNota::kSize - 1);
  EXPECT_THROW(file.write(1, shortOne), std::logic_error);
  EXPECT_THROW(file.append(oneAndABit), std::logic_error);
  EXPECT_THROW(file.appendAll(oneAndABit), std::logic_error);
  EXPECT_THROW(file.appendFrom([](std::span<char> block) { return block.size() + 1; }), std::logic_error);
  EXPECT_TRUE(readBytes(archive.path()) == before);
}

}  // namespace
}  // namespace quarvesto
