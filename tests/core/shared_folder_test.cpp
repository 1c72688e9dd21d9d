#include "core/shared_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/append_journal.hpp"
#include "core/archive_file.hpp"
#include "core/file_write.hpp"
#include "core/program_folder.hpp"
#include "core/settings.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto {
namespace {

using testing::TempFolder;

// A group that is not the tests' own (they run as root, group 0): Debian's "users".
constexpr gid_t kOffice = 100;

struct stat statOf(const std::filesystem::path& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// Debian's default umask for the whole test, whatever the runner's.
class SharedFolder : public ::testing::Test {
 protected:
  SharedFolder() : umask_(::umask(022)) {}
  ~SharedFolder() override { ::umask(umask_); }

  // A data folder of `mode`, owned by the office group.
  ProgramFolder dataFolder(mode_t mode) const {
    const std::filesystem::path root = temp / "dati";
    std::filesystem::create_directory(root);
    EXPECT_EQ(::chown(root.c_str(), static_cast<uid_t>(-1), kOffice), 0);
    EXPECT_EQ(::chmod(root.c_str(), mode), 0);
    return ProgramFolder(root);
  }

  // Every kind of entry the program makes in a data folder.
  static void makeEverything(const ProgramFolder& folder) {
    NoteArchive(folder.root() / "2026.nsd").append(TSchedaNota{});
    Settings(folder).setOffice("Sede di Torino");
    replaceFileContent(folder.exportFile(), "<html></html>");
    std::error_code error;
    shared_folder::makeFolders(folder.photosFolder() / "nuova", error);
    ASSERT_FALSE(error) << error.message();
    AppendJournal(folder.root() / "2026.nsd").write(0, {});
  }

  TempFolder temp;

 private:
  mode_t umask_;
};

// In a folder the group may write, whatever the program makes is the group's,
// with group read and write; its folders carry the rule on (setgid). A
// personal folder keeps what the umask gives.
TEST_F(SharedFolder, WhatIsMadeInAGroupsFolderIsTheGroups) {
  const struct {
    mode_t folder;
    bool shared;
  } kFolders[] = {{02770, true}, {0770, true}, {0700, false}, {0755, false}};
  for (const auto& kind : kFolders) {
    SCOPED_TRACE(kind.folder);
    const ProgramFolder folder = dataFolder(kind.folder);
    EXPECT_EQ(shared_folder::isShared(folder.root()), kind.shared);
    makeEverything(folder);
    for (const std::filesystem::path& file :
         {folder.root() / "2026.nsd", folder.settingsFile(), folder.exportFile(), folder.root() / "2026.nsd.journal"}) {
      const struct stat st = statOf(file);
      EXPECT_EQ(st.st_mode & 07777, kind.shared ? 0664u : 0644u) << file;
      EXPECT_EQ(st.st_gid, kind.shared ? kOffice : ::getegid()) << file;
    }
    for (const std::filesystem::path& made : {folder.photosFolder(), folder.photosFolder() / "nuova"}) {
      const struct stat st = statOf(made);
      EXPECT_EQ(st.st_mode & 07777, kind.shared ? 02775u : 0755u) << made;
      EXPECT_EQ(st.st_gid, kind.shared ? kOffice : ::getegid()) << made;
    }
    std::filesystem::remove_all(folder.root());
  }
}

// A file replaced whole keeps the mode and the group of the one it replaces,
// in a shared folder and elsewhere.
TEST_F(SharedFolder, AFileReplacedKeepsItsModeAndGroup) {
  for (const mode_t folderMode : {02770u, 0700u}) {
    const ProgramFolder folder = dataFolder(folderMode);
    replaceFileContent(folder.exportFile(), "prima");
    ASSERT_EQ(::chown(folder.exportFile().c_str(), static_cast<uid_t>(-1), kOffice + 1), 0);
    ASSERT_EQ(::chmod(folder.exportFile().c_str(), 0640), 0);
    replaceFileContent(folder.exportFile(), "dopo");
    const struct stat st = statOf(folder.exportFile());
    EXPECT_EQ(st.st_mode & 07777, 0640u) << folderMode;
    EXPECT_EQ(st.st_gid, kOffice + 1) << folderMode;
    std::filesystem::remove_all(folder.root());
  }
}

}  // namespace
}  // namespace quarvesto
