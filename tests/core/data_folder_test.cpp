/*
 * Tests the two steps that prepare a separate data folder: naming what is wrong with a chosen
 * folder, and giving a new one its copy of the password store that came with the program. The copy
 * is made only where there is a store to copy and none in the data folder yet, so calling the
 * function again does no harm.
 */
#include "core/data_folder.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "support/temp_folder.hpp"

namespace quarvesto {
namespace {

using testing::readBytes;
using testing::TempFolder;
using testing::writeBytes;

TEST(DataFolder, AFolderThatCannotHoldTheDataIsNamedForWhatItIs) {
  TempFolder temp;
  std::filesystem::create_directory(temp / "dati");
  writeBytes(temp / "file", "x");
  std::filesystem::create_directory(temp / "chiusa");
  std::filesystem::create_directory(temp / "chiusa" / "dati");
  struct Case {
    std::filesystem::path folder;
    std::optional<std::string> what;
  };
  // A path that runs through a regular file counts as missing; "is not a folder" is kept for a
  // path that itself leads to a file.
  const Case cases[] = {
      {temp / "dati", std::nullopt},
      {temp / "manca", "non esiste"},
      {temp / "file", "non è una cartella"},
      {temp / "file" / "dati", "non esiste"},
  };
  for (const Case& c : cases) {
    const auto problem = dataFolderProblem(c.folder);
    EXPECT_EQ(problem ? std::optional(problem->what) : std::nullopt, c.what) << c.folder;
  }
  // A folder that may not be entered: the system's reason comes with it
  // (root enters every folder).
  std::filesystem::permissions(temp / "chiusa", std::filesystem::perms::none);
  if (::geteuid() != 0) {
    // The folder asked about exists, but its parent cannot be entered, so the answer must not be
    // that it is missing.
    const auto problem = dataFolderProblem(temp / "chiusa" / "dati");
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->what, "non è accessibile");
    EXPECT_FALSE(problem->reason.empty());
  }
  std::filesystem::permissions(temp / "chiusa", std::filesystem::perms::owner_all);
}

TEST(DataFolder, ANewDataFolderReceivesTheDeliveredPasswordStoreOnce) {
  TempFolder temp;
  std::filesystem::create_directories(temp / "programma");
  std::filesystem::create_directories(temp / "dati");
  writeBytes(temp / "programma" / "unins000.dll", "[Accesso]\r\nValore=consegnato\r\n");
  const ProgramFolder folder(temp / "dati", temp / "programma");

  // The copy is byte for byte, including the Windows line ends.
  provideDeliveredPasswordStore(folder);
  EXPECT_EQ(readBytes(temp / "dati" / "unins000.dll"), "[Accesso]\r\nValore=consegnato\r\n");

  // A store the office has changed since stays as it is.
  writeBytes(temp / "dati" / "unins000.dll", "[Accesso]\r\nValore=cambiato\r\n");
  provideDeliveredPasswordStore(folder);
  EXPECT_EQ(readBytes(temp / "dati" / "unins000.dll"), "[Accesso]\r\nValore=cambiato\r\n");
}

TEST(DataFolder, NothingIsCopiedIntoTheProgramsOwnFolderOrFromNothing) {
  TempFolder temp;
  // With one path given, program and data share a folder, and the call must neither fail nor
  // create a store there.
  const ProgramFolder beside(temp.path());
  provideDeliveredPasswordStore(beside);
  EXPECT_FALSE(std::filesystem::exists(temp / "unins000.dll"));

  std::filesystem::create_directories(temp / "dati");
  // Here the folders differ, but the program folder holds no store, so the data folder stays
  // without one.
  provideDeliveredPasswordStore(ProgramFolder(temp / "dati", temp.path()));
  EXPECT_FALSE(std::filesystem::exists(temp / "dati" / "unins000.dll"));
}

}  // namespace
}  // namespace quarvesto
