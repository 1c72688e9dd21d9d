/*
 * Runs the note and employee archives on real files, checking the records they hand back and the
 * raw bytes left on disk. An archive is a row of fixed-size records counted from 1, so a position
 * gives the offset of its bytes, and a tail too short for a record is not counted. Where an append
 * must stop halfway, a child process starts it and dies, and the journal it leaves lets the next
 * writer put the file back.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "core/append_journal.hpp"
#include "core/archive_file.hpp"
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

TSchedaNota noteNumbered(const std::string& n) {
  TSchedaNota note;
  note.NumNota = n;
  note.Dipendente = "Dipendente " + n;
  return note;
}

TEST(Archive, MissingFileIsCreatedEmpty) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  EXPECT_EQ(archive.count(), 0u);
  ASSERT_TRUE(std::filesystem::exists(folder / "2024.nsd"));
  EXPECT_EQ(std::filesystem::file_size(folder / "2024.nsd"), 0u);

  // A second archive, since count() has already created the first: forEach must create a missing
  // file by itself.
  NoteArchive streamed(folder / "2025.nsd");
  std::size_t visited = 0;
  streamed.forEach([&](std::size_t, const TSchedaNota&) { ++visited; });
  EXPECT_EQ(visited, 0u);
  EXPECT_TRUE(std::filesystem::exists(folder / "2025.nsd"));
}

TEST(Archive, FolderInPlaceOfTheFileFailsEveryOperation) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "2024.nsd");
  NoteArchive archive(folder / "2024.nsd");
  EXPECT_THROW(archive.count(), IoError);
  EXPECT_THROW(archive.read(1), IoError);
  EXPECT_THROW(archive.forEach([](std::size_t, const TSchedaNota&) {}), IoError);
  EXPECT_THROW(archive.append(TSchedaNota{}), IoError);
}

TEST(Archive, AppendReadAndOverwrite) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  EXPECT_EQ(archive.append(noteNumbered("1")), 1u);
  EXPECT_EQ(archive.append(noteNumbered("2")), 2u);
  EXPECT_EQ(archive.append(noteNumbered("3")), 3u);
  const std::string before = readBytes(archive.path());

  archive.write(2, noteNumbered("20"));
  EXPECT_EQ(archive.read(2), noteNumbered("20"));
  EXPECT_EQ(archive.read(3), noteNumbered("3"));
  const std::string after = readBytes(archive.path());
  // A note takes 3321 bytes, so record 2 lies at 3321 to 6641; the two comparisons cover what
  // comes before it and, from 6642 on, what follows.
  ASSERT_EQ(after.size(), 3u * 3321);
  EXPECT_EQ(after.substr(0, 3321), before.substr(0, 3321));
  EXPECT_EQ(after.substr(2 * 3321), before.substr(2 * 3321));

  std::vector<std::string> seen;
  archive.forEach(
      [&](std::size_t n, const TSchedaNota& note) { seen.push_back(std::to_string(n) + ":" + note.NumNota); });
  EXPECT_EQ(seen, (std::vector<std::string>{"1:1", "2:20", "3:3"}));
}

TEST(Archive, AppendAllWritesEveryRecordAfterTheLast) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  archive.append(noteNumbered("1"));
  // appendAll returns the position of the first record it added, here 2. With nothing to add, as
  // below, it returns the position the next record would take, 3 + 1 = 4, and the count stays at
  // 3.
  EXPECT_EQ(archive.appendAll({noteNumbered("2"), noteNumbered("3")}), 2u);
  EXPECT_EQ(archive.count(), 3u);
  EXPECT_EQ(archive.read(3), noteNumbered("3"));
  EXPECT_EQ(archive.appendAll({}), 4u);
  EXPECT_EQ(archive.count(), 3u);
}

// A failing append leaves the file byte for byte as it was, a cut-short
// record from an earlier write included; the next append still works.
TEST(Archive, AnAppendKeepsAllItsRecordsOrNone) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  archive.append(noteNumbered("1"));
  writeBytes(archive.path(), readBytes(archive.path()) + "cut");
  const std::string before = readBytes(archive.path());
  // Builds a source for appendFrom, which calls it with a block to fill until it returns 0. The
  // inner lambda copies handed, and mutable lets it count in its own copy, so each source starts
  // again from zero.
  const auto manyNotes = [&](std::size_t blocks, bool failAtTheEnd) {
    std::size_t handed = 0;
    return [=](std::span<char> block) mutable -> std::size_t {
      if (handed == blocks) {
        if (failAtTheEnd) throw IoError("impossibile leggere", "prova");
        return 0;
      }
      ++handed;
      const auto note = encodeRecord(noteNumbered(std::to_string(handed)));
      // Fills the block with as many whole records as fit, the same note in each: the first block
      // holds notes "1", the second notes "2".
      const std::size_t records = block.size() / note.size();
      for (std::size_t i = 0; i < records; ++i)
        std::copy(note.begin(), note.end(), block.subspan(i * note.size()).begin());
      return records * note.size();
    };
  };
  EXPECT_THROW(archive.appendFrom(manyNotes(3, true)), IoError);
  EXPECT_TRUE(readBytes(archive.path()) == before);
  EXPECT_FALSE(std::filesystem::exists(journalPath(archive.path())));
  // The file may grow by 30 records, from 3324 bytes to 102954, and eight blocks hold more than
  // that, so here the writing fails and not the source.
  EXPECT_EQ(
      underFileSizeLimit(before.size() + 30 * TSchedaNota::kSize, [&] { archive.appendFrom(manyNotes(8, false)); }),
      LimitedOutcome::FailedWithIoError);
  EXPECT_TRUE(readBytes(archive.path()) == before);

  // The new records start at position 2, over the three bytes "cut", which is why the size is a
  // multiple of the record size again.
  EXPECT_EQ(archive.appendFrom(manyNotes(2, false)), 2u);
  EXPECT_EQ(std::filesystem::file_size(archive.path()) % TSchedaNota::kSize, 0u);
  EXPECT_EQ(archive.read(2), noteNumbered("1"));
  EXPECT_EQ(archive.read(archive.count()), noteNumbered("2"));
}

TEST(Archive, AFailedAppendLeavesNoArchiveWhereThereWasNone) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  bool handed = false;
  const auto oneBlockThenFailure = [&](std::span<char> block) -> std::size_t {
    if (handed) throw IoError("impossibile leggere", "prova");
    handed = true;
    // Claims the whole records that fit without filling them, as only their size matters here:
    // 10000 bytes would give 3 * 3321 = 9963.
    return block.size() / TSchedaNota::kSize * TSchedaNota::kSize;
  };
  EXPECT_THROW(archive.appendFrom(oneBlockThenFailure), IoError);
  EXPECT_FALSE(std::filesystem::exists(archive.path()));
  EXPECT_FALSE(std::filesystem::exists(journalPath(archive.path())));
}

// A child process that appends notes and, when told, dies without ending its
// append, as one killed would: its lock goes with it, its journal stays.
class UnfinishedAppend {
 public:
  // Returns once the child has added its notes or failed. ready carries one byte from child to
  // parent; go carries none, and its closing is the signal to die. Each side closes the ends it
  // does not use, or a read could not see that the other side has gone.
  UnfinishedAppend(const NoteArchive& archive, std::size_t notes) {
    int ready[2];
    int go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0) throw std::runtime_error("pipe");
    child_ = ::fork();
    if (child_ == 0) {
      ::close(ready[0]);
      ::close(go[1]);
      // The child may leave this branch only by _exit: an exception let through would have it run
      // the rest of the test, and a normal exit would run cleanup that belongs to the parent.
      try {
        auto append = archive.startAppend();
        for (std::size_t i = 0; i < notes; ++i) append.add(encodeRecord(noteNumbered("mai aggiunta")));
        char c = 0;
        // The byte says that the notes are added. The read then holds the child here, its append
        // still open, until the parent closes go and the read returns 0.
        if (::write(ready[1], &c, 1) == 1) [[maybe_unused]]
          const auto told = ::read(go[0], &c, 1);
        ::_exit(0);  // the append is never ended
      } catch (...) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(go[0]);
    go_ = go[1];
    char c = 0;
    started_ = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
  }
  bool started() const { return started_; }
  // Closing the pipe only starts the child's end; the wait makes sure that it has gone, and its
  // lock with it, before the test goes on.
  void die() {
    ::close(go_);
    ::waitpid(child_, nullptr, 0);
  }

 private:
  pid_t child_ = -1;
  int go_ = -1;
  bool started_ = false;
};

// Whoever writes next after an append that did not end puts the archive back
// first, byte for byte (a cut-short record at its end included), as does the
// look that does not wait, but only once the appender is gone.
TEST(Archive, AnAppendThatDidNotEndIsUndoneBeforeTheNextWrite) {
  const auto note = [](const std::string& n) {
    const auto bytes = encodeRecord(noteNumbered(n));
    return std::string(bytes.begin(), bytes.end());
  };
  // expected is the whole file afterwards. The append goes over "cut" and leaves 2 * 3321 = 6642
  // bytes, while the other two keep the three bytes, 3324 in all. The append gets position 2,
  // since the undone notes do not count.
  struct Case {
    std::string writer;
    std::function<void(const NoteArchive&)> write;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"append", [](const NoteArchive& a) { EXPECT_EQ(a.append(noteNumbered("dopo")), 2u); }, note("1") + note("dopo")},
      {"write", [](const NoteArchive& a) { a.write(1, noteNumbered("riscritta")); }, note("riscritta") + "cut"},
      {"look",
       [](const NoteArchive& a) {
         const auto found = ArchiveFile(a.path(), TSchedaNota::kSize).restoreInterruptedAppend();
         ASSERT_TRUE(found.has_value());
         EXPECT_FALSE(found->inProgress);
         EXPECT_GT(found->sizeFound, found->sizeRestored);
         EXPECT_EQ(found->sizeRestored, TSchedaNota::kSize + 3);
       },
       note("1") + "cut"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    NoteArchive archive(folder / "2024.nsd");
    writeBytes(archive.path(), note("1") + "cut");
    UnfinishedAppend unfinished(archive, 100);
    ASSERT_TRUE(unfinished.started()) << c.writer;
    EXPECT_GT(std::filesystem::file_size(archive.path()), 50 * TSchedaNota::kSize) << c.writer;
    // While the child lives the call must report the append as in progress and leave it alone;
    // undoing it now would cut a file that is still being written.
    const auto found = ArchiveFile(archive.path(), TSchedaNota::kSize).restoreInterruptedAppend();
    EXPECT_TRUE(found && found->inProgress) << c.writer;
    unfinished.die();
    ASSERT_TRUE(std::filesystem::exists(journalPath(archive.path()))) << c.writer;

    c.write(archive);
    EXPECT_TRUE(readBytes(archive.path()) == c.expected) << c.writer;
    EXPECT_FALSE(std::filesystem::exists(journalPath(archive.path()))) << c.writer;
    EXPECT_FALSE(ArchiveFile(archive.path(), TSchedaNota::kSize).restoreInterruptedAppend()) << c.writer;
  }
}

TEST(Archive, ForEachAtVisitsTheGivenPositionsInTheirOrder) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  archive.appendAll({noteNumbered("1"), noteNumbered("2"), noteNumbered("3")});
  std::vector<std::string> seen;
  // Neither sorted nor rid of duplicates: 3 is visited twice, with 1 between.
  const std::vector<std::size_t> positions = {3, 1, 3};
  archive.forEachAt(positions, [&](std::size_t n, const TSchedaNota& note) {
    seen.push_back(std::to_string(n) + ":" + note.NumNota);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"3:3", "1:1", "3:3"}));
  const std::vector<std::size_t> outside = {2, 4};
  EXPECT_THROW(archive.forEachAt(outside, [](std::size_t, const TSchedaNota&) {}), IoError);
}

// Lets every note through but number 2, noting what it was shown.
struct AllButNumberTwo {
  std::vector<std::string>* seen;
  // The fields decoded before matches is asked; the others are still empty then, so Dipendente
  // shows as nothing in "1|".
  std::vector<std::string TSchedaNota::*> fields() const { return {&TSchedaNota::NumNota}; }
  bool matches(const TSchedaNota& partial) const {
    seen->push_back(partial.NumNota + "|" + partial.Dipendente);
    return partial.NumNota != "2";
  }
};

TEST(Archive, ForEachWhereDecidesOnSomeFieldsAndHandsOverWholeRecords) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  archive.appendAll({noteNumbered("1"), noteNumbered("2"), noteNumbered("3")});
  std::vector<std::string> seenByFilter, kept;
  // An empty list of fields asks for whole records, so the notes kept have the Dipendente that the
  // filter did not see. The second walk below names one field and gets that field alone.
  archive.forEachWhere(AllButNumberTwo{&seenByFilter}, {}, [&](std::size_t n, const TSchedaNota& note) {
    kept.push_back(std::to_string(n) + ":" + note.Dipendente);
  });
  EXPECT_EQ(seenByFilter, (std::vector<std::string>{"1|", "2|", "3|"}));
  EXPECT_EQ(kept, (std::vector<std::string>{"1:Dipendente 1", "3:Dipendente 3"}));
  kept.clear();
  archive.forEachWhere(EveryRecord<TSchedaNota>{}, {&TSchedaNota::NumNota}, [&](std::size_t, const TSchedaNota& note) {
    kept.push_back(note.NumNota + "|" + note.Dipendente);
  });
  EXPECT_EQ(kept, (std::vector<std::string>{"1|", "2|", "3|"}));
}

TEST(Archive, OpenNotesFilterDecidesOnTheReturnDate) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  TSchedaNota closed = noteNumbered("2");
  closed.DataRie = "07/03/2024";
  archive.appendAll({noteNumbered("1"), closed, noteNumbered("3")});
  std::vector<std::size_t> open;
  // The caller asks for NumNota alone, yet the filter must still get DataRie, or note 2 would pass
  // as open.
  archive.forEachWhere(OpenNotes{}, {&TSchedaNota::NumNota},
                       [&](std::size_t n, const TSchedaNota&) { open.push_back(n); });
  EXPECT_EQ(open, (std::vector<std::size_t>{1, 3}));
}

TEST(Archive, TrailingBytesDoNotCountAndAreOverwritten) {
  struct Case {
    std::size_t recordSize;
    std::size_t fileSize;
    std::size_t count;
  };
  // 3421 bytes hold one record of 3321 and 100 bytes more; 6800 hold two of 3356 and 88 more; 6712
  // are two exactly, with no tail.
  for (const Case c : {Case{3321, 3321 + 100, 1}, Case{3356, 6800, 2}, Case{3356, 6712, 2}}) {
    TempFolder folder;
    const auto path = folder / "archivio";
    writeBytes(path, std::string(c.fileSize, '\x07'));
    ArchiveFile file(path, c.recordSize);
    EXPECT_EQ(file.count(), c.count);
    const std::vector<char> record(c.recordSize, 'R');
    EXPECT_EQ(file.append(record), c.count + 1);
    const std::string bytes = readBytes(path);
    // The tail is shorter than a record, so the new one covers it and sets the size: 2 * 3321 =
    // 6642, or 3 * 3356 = 10068.
    EXPECT_EQ(bytes.size(), std::max(c.fileSize, (c.count + 1) * c.recordSize));
    EXPECT_EQ(bytes.substr(c.count * c.recordSize, c.recordSize), std::string(c.recordSize, 'R'));
    EXPECT_EQ(file.count(), c.count + 1);
  }
}

TEST(Archive, WritingRecordThreeChangesOnlyItsBytes) {
  TempFolder folder;
  EmployeeArchive archive(folder / "Archivio_Dipendenti.pro");
  for (int i = 0; i < 4; ++i) archive.append(TSchedaDipendente{});
  TSchedaDipendente e;
  e.Dipendente = "Nuovo";
  EXPECT_EQ(archive.append(e), 5u);
  const std::string before = readBytes(archive.path());
  e.Dipendente = "Terzo";
  archive.write(3, e);
  const std::string after = readBytes(archive.path());
  for (std::size_t i = 0; i < after.size(); ++i) {
    // Record 3 starts at 2 * 3356 = 6712 and ends at 10067; ASSERT stops at the first byte that
    // differs elsewhere.
    if (i < 6712 || i > 10067) {
      ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
  }
  EXPECT_EQ(archive.read(3).Dipendente, "Terzo");
}

TEST(Archive, ReadingOutsideTheRecordsFails) {
  TempFolder folder;
  const auto path = folder / "2024.nsd";
  // One record and 100 bytes: position 2 begins inside the file but is not a whole record, and
  // write replaces records without adding any.
  writeBytes(path, std::string(3321 + 100, '\0'));
  NoteArchive archive(path);
  EXPECT_THROW(archive.read(0), IoError);
  EXPECT_THROW(archive.read(2), IoError);
  EXPECT_THROW(archive.write(2, TSchedaNota{}), IoError);
  EXPECT_NO_THROW(archive.read(1));
}

TEST(Archive, MissingFolderFailsEveryOperation) {
  TempFolder folder;
  NoteArchive archive(folder / "nessuna" / "2024.nsd");
  EXPECT_THROW(archive.count(), IoError);
  EXPECT_THROW(archive.read(1), IoError);
  EXPECT_THROW(archive.append(TSchedaNota{}), IoError);
  EXPECT_THROW(archive.forEach([](std::size_t, const TSchedaNota&) {}), IoError);
}

TEST(Archive, ReadOnlyFolderCannotCreateTheArchive) {
  TempFolder folder;
  ReadOnly guard(folder.path());
  QUARVESTO_REQUIRE_READ_ONLY(guard);
  NoteArchive archive(folder / "2024.nsd");
  EXPECT_THROW(archive.count(), IoError);
  EXPECT_THROW(archive.append(TSchedaNota{}), IoError);
  guard.restore();
  EXPECT_FALSE(std::filesystem::exists(folder / "2024.nsd"));
}

TEST(Archive, ReadOnlyFileIsReadButNeverWritten) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  archive.append(noteNumbered("1"));
  archive.append(noteNumbered("2"));
  const std::string before = readBytes(archive.path());
  {
    ReadOnly guard(archive.path());
    QUARVESTO_REQUIRE_READ_ONLY(guard);
    // count and forEach create a missing file, yet for one that exists they must do without the
    // right to write.
    EXPECT_EQ(archive.count(), 2u);
    EXPECT_EQ(archive.read(2), noteNumbered("2"));
    std::vector<std::string> numbers;
    archive.forEach([&](std::size_t, const TSchedaNota& note) { numbers.push_back(note.NumNota); });
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2"}));
    EXPECT_THROW(archive.write(1, noteNumbered("x")), IoError);
    EXPECT_THROW(archive.append(noteNumbered("3")), IoError);
  }
  EXPECT_EQ(readBytes(archive.path()), before);
}

TEST(Archive, ErrorNamesWhatFailed) {
  TempFolder folder;
  try {
    NoteArchive(folder / "nessuna" / "2024.nsd").count();
    FAIL() << "no error";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("impossibile aprire l'archivio"), std::string::npos) << e.what();
    EXPECT_EQ(e.path(), folder / "nessuna" / "2024.nsd");
  }
}

TEST(Archive, StreamingVisitsEveryRecordAcrossBlocks) {
  TempFolder folder;
  const auto path = folder / "2024.nsd";
  // More than one read block of records, written directly.
  const std::size_t total = 700;
  std::string bytes;
  for (std::size_t i = 1; i <= total; ++i) {
    const auto rec = encodeRecord(noteNumbered(std::to_string(i)));
    bytes.append(rec.begin(), rec.end());
  }
  writeBytes(path, bytes);
  std::size_t expected = 1;
  NoteArchive(path).forEach([&](std::size_t n, const TSchedaNota& note) {
    // ASSERT leaves only this call of the lambda, and does so before expected grows, so a record
    // lost or out of order also fails the check on the total.
    ASSERT_EQ(n, expected);
    ASSERT_EQ(note.NumNota, std::to_string(expected));
    ++expected;
  });
  EXPECT_EQ(expected, total + 1);
}

TEST(Archive, TwoProgramsAppendingKeepEveryRecord) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  constexpr int kEach = 60;
  // Both processes go on from here with the same loop on the same file; the prefix in who keeps
  // their notes apart.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  const std::string who = child == 0 ? "figlio" : "padre";
  for (int i = 0; i < kEach; ++i) archive.append(noteNumbered(who + std::to_string(i)));
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_EQ(archive.count(), 2u * kEach);
  std::set<std::string> numbers;
  archive.forEach([&](std::size_t, const TSchedaNota& note) { numbers.insert(note.NumNota); });
  // The right count could hide one note written twice and another lost; 120 different numbers
  // cannot.
  EXPECT_EQ(numbers.size(), 2u * kEach);
}

}  // namespace
}  // namespace quarvesto
