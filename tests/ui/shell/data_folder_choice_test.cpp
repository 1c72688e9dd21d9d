/*
 * Checks how chooseDataFolder turns the command line into a folder layout, or into a message when
 * it cannot. Each test works in its own temporary folder, with a program folder that already holds
 * a password store, and records the messages instead of showing them. An accepted folder gives a
 * result, with a warning at most; a refused one gives no result and a single error.
 */
#include "app/data_folder_choice.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/temp_folder.hpp"
#include "test_services.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto::testing {
namespace {

class DataFolderChoiceTest : public ::testing::Test {
 protected:
  DataFolderChoiceTest() {
    std::filesystem::create_directory(temp / "programma");
    // Known content, so that a test can recognise the store after it has been copied to the data
    // folder.
    writeBytes(temp / "programma" / "unins000.dll", "[Accesso]\r\nValore=consegnato\r\n");
  }
  // The program's name goes first, as in a real argument list, so the arguments a test passes
  // start at the second place.
  std::optional<ProgramFolder> choose(const QStringList& arguments) {
    return chooseDataFolder(QStringList{QStringLiteral("Quarvesto")} + arguments, program(), messages);
  }
  QString program() const { return ui::fromPath(temp / "programma"); }

  TempFolder temp;
  RecordingMessages messages;
};

TEST_F(DataFolderChoiceTest, WithoutAFolderTheDataStayBesideTheProgram) {
  const auto folder = choose({});
  ASSERT_TRUE(folder);
  EXPECT_EQ(folder->root(), temp / "programma");
  EXPECT_EQ(folder->settingsFile(), temp / "programma" / "Quarvesto.ini");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(DataFolderChoiceTest, TheGivenFolderHoldsTheDataAndReceivesThePasswordStore) {
  std::filesystem::create_directory(temp / "dati");
  const auto folder = choose({QStringLiteral("--folder"), ui::fromPath(temp / "dati")});
  ASSERT_TRUE(folder);
  // Comparing the parent folder requires each of these to lie directly in the data folder, not
  // deeper. The guide, checked below, stays with the program.
  for (const auto& stored : {folder->employeeArchive(), folder->settingsFile(), folder->passwordStore(),
                             folder->exportFile(), folder->photosFolder(), folder->attachmentsFolder()})
    EXPECT_EQ(stored.parent_path(), temp / "dati") << stored;
  EXPECT_EQ(folder->guide(), temp / "programma" / "Guida.pdf");
  EXPECT_EQ(readBytes(temp / "dati" / "unins000.dll"), "[Accesso]\r\nValore=consegnato\r\n");
  EXPECT_TRUE(messages.shown.empty());
}

// Run as root on a colleague's data folder (the tests run as root), the program
// says once that what it makes will be root's; on root's own folder it says nothing.
TEST_F(DataFolderChoiceTest, RootIsWarnedOnAFolderItDoesNotOwn) {
  // Giving a folder to another user needs root, so without it the cases below could not be set up.
  ASSERT_EQ(::geteuid(), 0u) << "the tests run as root";
  // The last mode carries the set-group-ID bit, which makes new files take the folder's group.
  // That is why its warning speaks of the group, while 0755 leaves other users unable to write.
  const struct {
    uid_t owner;
    mode_t mode;
    const char* warning;
  } kFolders[] = {
      {0, 0755, nullptr},
      {1000, 0755, "e gli altri utenti non potranno scriverli."},
      {1000, 02770, "e del gruppo della cartella."},
  };
  for (const auto& f : kFolders) {
    // The mode is written in decimal, so 0755 gives "dati1000_493" and 02770 gives
    // "dati1000_1528"; owner and mode together keep the three names distinct.
    const auto data = temp / ("dati" + std::to_string(f.owner) + "_" + std::to_string(f.mode));
    std::filesystem::create_directory(data);
    // A group of -1 leaves the group as it is.
    ASSERT_EQ(::chown(data.c_str(), f.owner, static_cast<gid_t>(-1)), 0);
    // Set explicitly, since the mode of a newly created folder depends on the umask.
    ASSERT_EQ(::chmod(data.c_str(), f.mode), 0);
    // One recorder serves all the cases, so an earlier warning would otherwise be counted again.
    messages.shown.clear();
    ASSERT_TRUE(choose({QStringLiteral("--folder"), ui::fromPath(data)}));
    if (!f.warning) {
      EXPECT_TRUE(messages.shown.empty());
      continue;
    }
    const QString expected = QStringLiteral(
                                 "Attenzione: il programma è in uso come root sulla cartella dei dati %1, che non è "
                                 "di root: i file che crea o riscrive saranno di root ")
                                 .arg(ui::fromPath(data)) +
                             QString::fromUtf8(f.warning);
    EXPECT_EQ(messages.shown, (std::vector{ShownMessage{ui::MessageKind::Warning, expected}}));
  }
}

TEST_F(DataFolderChoiceTest, AFolderThatCannotHoldTheDataIsNamedAndNothingIsMade) {
  writeBytes(temp / "file", "x");
  // The parent is missing as well, so the check on "manca" at the end shows that no part of the
  // path was created.
  const QString missing = ui::fromPath(temp / "manca" / "dati");
  const QString notAFolder = ui::fromPath(temp / "file");
  const std::pair<QStringList, QString> kCases[] = {
      {{QStringLiteral("--folder"), missing}, QStringLiteral("La cartella dei dati non esiste:\n") + missing},
      {{QStringLiteral("--folder"), notAFolder},
       QStringLiteral("La cartella dei dati non è una cartella:\n") + notAFolder},
      {{QStringLiteral("--folder")}, QStringLiteral("Dopo --folder manca il nome della cartella dei dati.")},
  };
  for (const auto& [arguments, message] : kCases) {
    messages.shown.clear();
    EXPECT_FALSE(choose(arguments)) << arguments.join(u' ').toStdString();
    EXPECT_EQ(messages.shown, (std::vector{ShownMessage{ui::MessageKind::Error, message}}));
  }
  EXPECT_FALSE(std::filesystem::exists(temp / "manca"));
  EXPECT_EQ(readBytes(temp / "file"), "x");
}

}  // namespace
}  // namespace quarvesto::testing
