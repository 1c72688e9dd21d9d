#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/ini_file.hpp"
#include "core/io_error.hpp"
#include "core/settings.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto {
namespace {

using testing::readBytes;
using testing::ReadOnly;
using testing::TempFolder;
using testing::writeBytes;

TEST(IniFile, MissingFileOrKeyReadsEmpty) {
  TempFolder folder;
  IniFile ini(folder / "Quarvesto.ini");
  EXPECT_EQ(ini.read("Note Spese", "Ufficio Emittente"), "");
  writeBytes(ini.path(), "[Note Spese]\nAltro=1\n");
  EXPECT_EQ(ini.read("Note Spese", "Ufficio Emittente"), "");
  EXPECT_EQ(ini.read("Nessuna", "Altro"), "");
  EXPECT_EQ(ini.read("Note Spese", "Altro"), "1");
}

TEST(IniFile, NamesWithBlanksAreWrittenPlainly) {
  TempFolder folder;
  Settings settings{ProgramFolder(folder.path())};
  settings.setOffice("Ufficio di Città");
  settings.setStartNumber("100");
  EXPECT_EQ(readBytes(folder / "Quarvesto.ini"),
            "[Note Spese]\nUfficio Emittente=Ufficio di Città\n\n\n[Numerazione Note Spese]\nInizio=100\n");
  EXPECT_EQ(settings.office(), "Ufficio di Città");
  EXPECT_EQ(settings.startNumber(), "100");
}

// High contrast is asked for with exactly "1"; anything else, or nothing, leaves the usual look.
TEST(Settings, HighContrastIsOnlyWhereTheSettingSaysOne) {
  TempFolder folder;
  const Settings settings{ProgramFolder(folder.path())};
  EXPECT_FALSE(settings.highContrast()) << "no settings file";
  const std::pair<const char*, bool> kCases[] = {
      {"[Aspetto]\nContrasto elevato=1\n", true},     {"[Aspetto]\r\nContrasto elevato= 1 \r\n", true},
      {"[Aspetto]\nContrasto elevato=0\n", false},    {"[Aspetto]\nContrasto elevato=sì\n", false},
      {"[Note Spese]\nContrasto elevato=1\n", false},
  };
  for (const auto& [content, on] : kCases) {
    writeBytes(folder / "Quarvesto.ini", content);
    EXPECT_EQ(settings.highContrast(), on) << content;
  }
}

TEST(IniFile, WritingAKeyKeepsEverythingElse) {
  TempFolder folder;
  IniFile ini(folder / "Quarvesto.ini");
  writeBytes(ini.path(), "; impostazioni\n[Altro]\nchiave = valore\n[Note Spese]\n; ufficio\nUfficio Emittente=Roma\n");
  ini.write("Note Spese", "Ufficio Emittente", "Milano");
  const std::string after = readBytes(ini.path());
  EXPECT_NE(after.find("; impostazioni"), std::string::npos) << after;
  EXPECT_NE(after.find("; ufficio"), std::string::npos) << after;
  EXPECT_EQ(ini.read("Altro", "chiave"), "valore");
  EXPECT_EQ(ini.read("Note Spese", "Ufficio Emittente"), "Milano");
}

TEST(IniFile, DamagedLinesReadEmptyNeverAsGarbage) {
  TempFolder folder;
  IniFile ini(folder / "Quarvesto.ini");
  using namespace std::string_literals;
  writeBytes(ini.path(),
             "[Note Spese\nUfficio Emittente=Roma\n[Numerazione Note Spese]\nInizio=5\n"
             "[Accesso]\nAltro=1\n"s);
  EXPECT_EQ(ini.read("Note Spese", "Ufficio Emittente"), "");
  EXPECT_EQ(ini.read("Numerazione Note Spese", "Inizio"), "5");
  EXPECT_EQ(ini.read("Accesso", "Altro"), "1");
  ini.write("Note Spese", "Ufficio Emittente", "Bari");
  EXPECT_EQ(ini.read("Note Spese", "Ufficio Emittente"), "Bari");
  EXPECT_EQ(ini.read("Numerazione Note Spese", "Inizio"), "5");
}

// A file that cannot be read as INI lines without losing some is never read
// as empty and never rewritten: its keys would be gone at the next save.
TEST(IniFile, AFileThatCannotBeReadFaithfullyIsNeitherReadNorRewritten) {
  using namespace std::string_literals;
  const std::string lines = "[Note Spese]\r\nUfficio Emittente=Roma\r\n[Numerazione Note Spese]\r\nInizio=100\r\n";
  std::string utf16 = "\xFF\xFE"s;
  for (char c : lines) utf16 += std::string{c, '\0'};
  std::string utf16BigEndian = "\xFE\xFF"s;
  for (char c : lines) utf16BigEndian += std::string{'\0', c};
  const std::string unreadable[] = {
      utf16,
      utf16BigEndian,
      "[Note Spese]\nUfficio Emittente=Ro\0ma\n[Numerazione Note Spese]\nInizio=100\n"s,
      lines + std::string(2 << 20, ';'),
      // Not an INI file: a line other than a comment before the first section.
      "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"s,
      "Inizio=100\n[Numerazione Note Spese]\nInizio=100\n"s,
      "\xEF\xBB\xBF; commento\r\n\r\nriga senza uguale\r\n[Note Spese]\r\n"s,
  };
  for (const std::string& content : unreadable) {
    TempFolder folder;
    IniFile ini(folder / "Quarvesto.ini");
    writeBytes(ini.path(), content);
    EXPECT_THROW(ini.read("Numerazione Note Spese", "Inizio"), IoError) << content.substr(0, 40);
    EXPECT_THROW(ini.write("Note Spese", "Ufficio Emittente", "Bari"), IoError) << content.substr(0, 40);
    EXPECT_TRUE(readBytes(ini.path()) == content) << content.substr(0, 40);
  }
  // A byte-order mark of UTF-8 and the Windows-1252 bytes of a file written
  // elsewhere are read, and kept by a save.
  const std::pair<std::string, std::string> readable[] = {
      {"\xEF\xBB\xBF[Numerazione Note Spese]\r\nInizio=100\r\n", "100"},
      {"[Numerazione Note Spese]\nInizio=100\n[Note Spese]\nUfficio Emittente=Citt\xE0\n", "100"},
  };
  for (const auto& [content, start] : readable) {
    TempFolder folder;
    IniFile ini(folder / "Quarvesto.ini");
    writeBytes(ini.path(), content);
    EXPECT_EQ(ini.read("Numerazione Note Spese", "Inizio"), start);
    ini.write("Contatti", "Email", "a@b.it");
    EXPECT_EQ(ini.read("Numerazione Note Spese", "Inizio"), start);
    EXPECT_EQ(ini.read("Contatti", "Email"), "a@b.it");
  }
}

// Lines end where the INI parser ends them, and a section header is what it
// takes for one; a save keeps a good key and writes no section made of two lines.
TEST(IniFile, LinesAreJudgedAsTheParserReadsThem) {
  struct Case {
    std::string content;
    std::string section, key, value;
  };
  const Case cases[] = {
      {"[Note Spese\rUfficio Emittente=Roma\r[Numerazione Note Spese]\rInizio=5\r", "Numerazione Note Spese", "Inizio",
       "5"},
      {"[Accesso]\n\x0f[=2\nValore=3\n", "Accesso", "Valore", "3"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    IniFile ini(folder / "Quarvesto.ini");
    writeBytes(ini.path(), c.content);
    EXPECT_EQ(ini.read(c.section, c.key), c.value) << c.content;
    ini.write("Altro", "Chiave", "1");
    EXPECT_EQ(ini.read(c.section, c.key), c.value) << c.content;
    EXPECT_TRUE(readBytes(ini.path()).starts_with(c.content)) << readBytes(ini.path());
  }
}

// A save changes the one line of its key, or adds it (with its section when
// missing, in the file's own line ends); every other byte stays as it was.
TEST(IniFile, ASaveKeepsEveryOtherLineByteForByte) {
  struct Case {
    std::string before;
    std::string section, key, value;
    std::string after;
  };
  const Case cases[] = {
      {"; impostazioni dell'ufficio\r\n[Note Spese]\r\nriga senza uguale\r\nUfficio Emittente = Roma  \r\n\r\n"
       "[Sconosciuta]\r\nChiave=1\r\n",
       "Note Spese", "Ufficio Emittente", "Bari",
       "; impostazioni dell'ufficio\r\n[Note Spese]\r\nriga senza uguale\r\nUfficio Emittente = Bari\r\n\r\n"
       "[Sconosciuta]\r\nChiave=1\r\n"},
      {"[Numerazione Note Spese]\r\n# nota\r\nAltro=1\r\n\r\n[Contatti]\r\n", "Numerazione Note Spese", "Inizio", "5",
       "[Numerazione Note Spese]\r\n# nota\r\nAltro=1\r\nInizio=5\r\n\r\n[Contatti]\r\n"},
      {"[Altro]\nx=1", "Note Spese", "Ufficio Emittente", "Bari",
       "[Altro]\nx=1\n\n\n[Note Spese]\nUfficio Emittente=Bari\n"},
      {"[note spese]\rufficio emittente=Roma\r[Accesso]\rValore=00\r", "Note Spese", "Ufficio Emittente", "Bari",
       "[note spese]\rufficio emittente=Bari\r[Accesso]\rValore=00\r"},
      {"[Accesso]\nValore=1\n[Altro]\n[Accesso]\nValore=2\n", "Accesso", "Valore", "3",
       "[Accesso]\nValore=1\n[Altro]\n[Accesso]\nValore=3\n"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    IniFile ini(folder / "Quarvesto.ini");
    writeBytes(ini.path(), c.before);
    ini.write(c.section, c.key, c.value);
    EXPECT_EQ(readBytes(ini.path()), c.after);
    EXPECT_EQ(ini.read(c.section, c.key), c.value) << c.after;
  }
}

// The settings reached through a link are the linked file's, kept line for
// line; a linked file that is not an INI file is neither read nor rewritten.
TEST(IniFile, ALinkedFileIsKeptOrRefusedAsItself) {
  TempFolder folder;
  const std::string settings = "[Note Spese]\r\n; condiviso\r\nUfficio Emittente=Roma\r\n";
  const std::string passwd = "root:x:0:0:root:/root:/bin/bash\nbin:x:2:2:bin:/bin:/usr/sbin/nologin\n";
  writeBytes(folder / "condiviso.ini", settings);
  writeBytes(folder / "passwd", passwd);
  IniFile ini(folder / "Quarvesto.ini");
  std::filesystem::create_symlink("condiviso.ini", ini.path());
  ini.write("Note Spese", "Ufficio Emittente", "Bari");
  EXPECT_EQ(readBytes(folder / "condiviso.ini"), "[Note Spese]\r\n; condiviso\r\nUfficio Emittente=Bari\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(ini.path()));
  std::filesystem::remove(ini.path());
  std::filesystem::create_symlink("passwd", ini.path());
  EXPECT_THROW(ini.read("Note Spese", "Ufficio Emittente"), IoError);
  EXPECT_THROW(ini.write("Note Spese", "Ufficio Emittente", "Bari"), IoError);
  EXPECT_EQ(readBytes(folder / "passwd"), passwd);
}

// A save never leaves a file its own reader refuses: one that would grow past
// what is read is refused and the file stays as it was.
TEST(IniFile, ASaveThatWouldMakeTheFileUnreadableIsRefused) {
  TempFolder folder;
  IniFile ini(folder / "Quarvesto.ini");
  const std::string before = "[Note Spese]\n;" + std::string((1 << 20) - 40, 'x') + "\n";
  writeBytes(ini.path(), before);
  EXPECT_THROW(ini.write("Note Spese", "Ufficio Emittente", std::string(100, 'a')), IoError);
  EXPECT_EQ(readBytes(ini.path()), before);
  ini.write("Note Spese", "Ufficio Emittente", "Bari");
  EXPECT_EQ(ini.read("Note Spese", "Ufficio Emittente"), "Bari");
}

// Setting what a key already holds is no write: the file stays the same file.
TEST(IniFile, SettingTheValueAKeyHoldsLeavesTheFileAlone) {
  TempFolder folder;
  const IniFile ini(folder / "Quarvesto.ini");
  ini.write("Note Spese", "Ufficio Emittente", "Sede di Torino");
  struct stat before {};
  ASSERT_EQ(::stat((folder / "Quarvesto.ini").c_str(), &before), 0);
  ini.write("Note Spese", "Ufficio Emittente", "Sede di Torino");
  struct stat after {};
  ASSERT_EQ(::stat((folder / "Quarvesto.ini").c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced";
  ini.write("Note Spese", "Annotazioni", "");
  EXPECT_EQ(readBytes(folder / "Quarvesto.ini"), "[Note Spese]\nUfficio Emittente=Sede di Torino\n");
  ini.write("Note Spese", "Ufficio Emittente", "Sede di Milano");
  ASSERT_EQ(::stat((folder / "Quarvesto.ini").c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(ini.read("Note Spese", "Ufficio Emittente"), "Sede di Milano");
}

TEST(IniFile, AFolderInPlaceOfTheFileCannotBeRead) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "unins000.dll");
  EXPECT_THROW(IniFile(folder / "unins000.dll").read("Accesso", "Valore"), IoError);
}

TEST(IniFile, AValueStaysOnOneLine) {
  TempFolder folder;
  IniFile ini(folder / "Quarvesto.ini");
  ini.write("Note Spese", "Ufficio Emittente", "Roma\n[Accesso]\nValore=00");
  EXPECT_EQ(ini.read("Accesso", "Valore"), "");
}

TEST(IniFile, UnwritableFileOrFolderFailsAndKeepsTheFile) {
  TempFolder folder;
  IniFile ini(folder / "Quarvesto.ini");
  ini.write("Note Spese", "Ufficio Emittente", "Roma");
  const std::string before = readBytes(ini.path());
  {
    ReadOnly guard(ini.path());
    QUARVESTO_REQUIRE_READ_ONLY(guard);
    EXPECT_THROW(ini.write("Note Spese", "Ufficio Emittente", "Milano"), IoError);
  }
  EXPECT_EQ(readBytes(ini.path()), before);
  {
    ReadOnly guard(folder.path());
    QUARVESTO_REQUIRE_READ_ONLY(guard);
    EXPECT_THROW(IniFile(folder / "altro.ini").write("A", "B", "C"), IoError);
    EXPECT_THROW(ini.write("Note Spese", "Ufficio Emittente", "Milano"), IoError);
  }
  EXPECT_EQ(readBytes(ini.path()), before);
}

// Each program sets keys of its own, one at a time; every key set by either
// must survive the other's updates.
TEST(IniFile, TwoProgramsUpdatingOneFileKeepEachOthersKeys) {
  TempFolder folder;
  const IniFile ini(folder / "Quarvesto.ini");
  constexpr int kEach = 200;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  const std::string prefix = child == 0 ? "B" : "A";
  try {
    for (int i = 0; i < kEach; ++i) ini.write("Prova", prefix + std::to_string(i), std::to_string(i));
  } catch (const IoError&) {
    if (child == 0) ::_exit(1);
    ADD_FAILURE() << "write failed";
  }
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  int missing = 0;
  for (const std::string writer : {"A", "B"})
    for (int i = 0; i < kEach; ++i) missing += ini.read("Prova", writer + std::to_string(i)) != std::to_string(i);
  EXPECT_EQ(missing, 0);
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename(), "Quarvesto.ini");
}

}  // namespace
}  // namespace quarvesto
