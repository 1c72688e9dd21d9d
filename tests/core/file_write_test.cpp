#include "core/file_write.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "core/io_error.hpp"
#include "core/io_faults.hpp"
#include "core/temporary_files.hpp"
#include "support/failing_disk.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto {
namespace {

using io_faults::Operation;
using testing::FailingDisk;
using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

// A process number above the largest the system gives: no such process exists.
constexpr pid_t kGoneWriter = 999999999;

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A regular file is replaced; a link stays a link and the file it leads to,
// in its own folder, is replaced, or made when the link leads to nothing; a
// folder is refused. No temporary file is left anywhere.
TEST(FileReplacement, WhatTheNameIsDecidesWhatIsReplaced) {
  TempFolder temp;
  const auto here = temp / "programma";
  const auto shared = temp / "condivisa";
  std::filesystem::create_directories(here / "cartella");
  std::filesystem::create_directories(shared);
  writeBytes(here / "file", "vecchio");
  writeBytes(shared / "Quarvesto.ini", "vecchio");
  std::filesystem::create_symlink("../condivisa/Quarvesto.ini", here / "collegamento");
  std::filesystem::create_symlink("collegamento", here / "collegamento_a_collegamento");
  std::filesystem::create_symlink(shared / "nuovo.ini", here / "collegamento_a_niente");

  struct Case {
    std::string name;
    std::filesystem::path written;  // empty: refused
  };
  const Case cases[] = {
      {"file", here / "file"},
      {"collegamento", shared / "Quarvesto.ini"},
      {"collegamento_a_collegamento", shared / "Quarvesto.ini"},
      {"collegamento_a_niente", shared / "nuovo.ini"},
      {"cartella", {}},
  };
  for (const Case& c : cases) {
    const auto path = here / c.name;
    const bool wasLink = std::filesystem::is_symlink(path);
    if (c.written.empty()) {
      EXPECT_THROW(replaceFileContent(path, "nuovo " + c.name), IoError) << c.name;
      EXPECT_TRUE(std::filesystem::is_directory(path)) << c.name;
      continue;
    }
    replaceFileContent(path, "nuovo " + c.name);
    EXPECT_EQ(readBytes(c.written), "nuovo " + c.name) << c.name;
    EXPECT_EQ(std::filesystem::is_symlink(path), wasLink) << c.name;
  }
  EXPECT_EQ(namesIn(here), (std::vector<std::string>{"cartella", "collegamento", "collegamento_a_collegamento",
                                                     "collegamento_a_niente", "file"}));
  EXPECT_EQ(namesIn(shared), (std::vector<std::string>{"Quarvesto.ini", "nuovo.ini"}));
}

// The temporary files of writers that are gone, under today's name and the
// name of earlier versions, go at the next write into their folder; those of
// a writer still at work and files that are not ours stay.
TEST(FileReplacement, TemporariesOfGoneWritersGoAtTheNextWriteThere) {
  TempFolder folder;
  const std::string gone = temporaryName(kGoneWriter, 0);
  const std::string goneEarlier = "Note_Spese.xls.tmp-" + std::to_string(kGoneWriter) + "-3";
  const std::string working = temporaryName(::getpid(), 1000000);
  for (const std::string& name : {gone, goneEarlier, working, std::string("appunti.tmp"),
                                  std::string(".quarvesto-x-1.tmp"), std::string("copia.tmp-1-x")})
    writeBytes(folder / name, "resti");
  EXPECT_EQ(leftTemporaries(folder.path()), (std::vector{folder / gone, folder / goneEarlier}));

  replaceFileContent(folder / "Quarvesto.ini", "nuovo");
  std::vector<std::string> expected = {"Quarvesto.ini", working, "appunti.tmp", ".quarvesto-x-1.tmp", "copia.tmp-1-x"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesIn(folder.path()), expected);
}

// A writer on another machine sharing the folder has a process number this
// machine does not know: the lock it holds on its temporary keeps it.
TEST(FileReplacement, ALockedTemporaryIsNotLeftBehind) {
  TempFolder folder;
  const auto temporary = folder / temporaryName(kGoneWriter, 0);
  writeBytes(temporary, "in scrittura");
  int locked[2], release[2];
  ASSERT_EQ(::pipe(locked), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t writer = ::fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    ::close(release[1]);
    const int fd = ::open(temporary.c_str(), O_WRONLY);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    char byte = fd >= 0 && ::fcntl(fd, F_SETLK, &lock) == 0 ? 'y' : 'n';
    if (::write(locked[1], &byte, 1) == 1) {
      while (::read(release[0], &byte, 1) > 0) {
      }
    }
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(locked[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');
  EXPECT_TRUE(leftTemporaries(folder.path()).empty());
  ::close(release[1]);
  ::waitpid(writer, nullptr, 0);
  EXPECT_EQ(leftTemporaries(folder.path()), std::vector{temporary});
  for (const int fd : {locked[0], locked[1], release[0]}) ::close(fd);
}

// Up to the rename the file keeps its content; after it the new content is in
// place, and a folder that cannot be flushed is still a failure, as the write
// is not on disk. No temporary file is left either way.
TEST(FileReplacement, AFailureOnTheWayLeavesTheFileAsItWasUntilTheRename) {
  struct Case {
    std::string step;
    io_faults::Fault fault;
    std::string failure;
    std::string content;
  };
  const Case cases[] = {
      {"write",
       {.operation = Operation::Write, .error = ENOSPC, .passed = 2},
       "impossibile scrivere il file: ",
       "vecchio"},
      {"flush", {.operation = Operation::Sync}, "impossibile scrivere il file sul disco: ", "vecchio"},
      {"close", {.operation = Operation::Close}, "impossibile chiudere il file: ", "vecchio"},
      {"rename", {.operation = Operation::Rename, .error = EACCES}, "impossibile scrivere il file: ", "vecchio"},
      {"folder flush", {.operation = Operation::Sync, .nth = 2}, "impossibile scrivere il file sul disco: ", "nuovo"},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const auto file = folder / "Quarvesto.ini";
    writeBytes(file, "vecchio");
    try {
      const FailingDisk disk({c.fault});
      replaceFileContent(file, "nuovo");
      ADD_FAILURE() << c.step << ": no failure";
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.failure + file.string() + ": ", 0), 0u) << c.step << ": " << e.what();
    }
    EXPECT_EQ(readBytes(file), c.content) << c.step;
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"Quarvesto.ini"}) << c.step;
  }
}

}  // namespace
}  // namespace quarvesto
