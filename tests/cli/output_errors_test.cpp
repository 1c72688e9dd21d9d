#include <gtest/gtest.h>

#include <map>

#include "cli_runner.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto::testing {
namespace {

// Output that does not reach standard output (a full disk behind a
// redirection, a closed output) is a failure, never a success: exit 4 and one
// line that says why. Every command that prints, on a folder with a note and
// an employee.
TEST(OutputErrors, StandardOutputThatCannotBeWrittenFailsTheCommand) {
  TempFolder folder;
  const std::vector<std::string> at = {"--folder", folder.path().string()};
  const auto withFolder = [&](std::vector<std::string> words) {
    words.insert(words.begin(), at.begin(), at.end());
    return words;
  };
  ASSERT_EQ(runCli(withFolder({"notes", "add", "2024", "-"}), R"([{"NumNota":"1","Dipendente":"Rossi"}])").exitCode, 0);
  ASSERT_EQ(runCli(withFolder({"employees", "add", "-"}), R"([{"Dipendente":"Rossi"}])").exitCode, 0);
  const std::vector<std::vector<std::string>> commands = {
      withFolder({"notes", "list", "2024", "--json"}),
      withFolder({"notes", "list", "2024"}),
      withFolder({"notes", "show", "2024", "1"}),
      withFolder({"notes", "search", "2024", "--Dipendente", "ross"}),
      withFolder({"notes", "count", "2024"}),
      withFolder({"notes", "numbering", "2024"}),
      withFolder({"verify"}),
      withFolder({"employees", "list"}),
      {"check", "piva", "00743110157"},
      {"--version"},
      {"notes", "--help"},
  };
  struct Output {
    StandardOutput where;
    std::string reason;
  };
  const Output outputs[] = {
      {StandardOutput::kFullDevice, "spazio esaurito sul disco"},
      {StandardOutput::kClosed, "lo standard output è chiuso"},
  };
  for (const auto& command : commands) {
    ASSERT_EQ(runCli(command).exitCode, 0) << ::testing::PrintToString(command);
    for (const auto& [where, reason] : outputs) {
      const CliResult r = runCli(command, "", where);
      EXPECT_EQ(r.exitCode, 4) << ::testing::PrintToString(command);
      EXPECT_EQ(r.err, "quarvesto-cli: impossibile scrivere lo standard output: " + reason + "\n")
          << ::testing::PrintToString(command);
    }
  }
}

// An output file that is one of the data folder's own (an archive, the
// settings, the password store) is refused before anything is written, under
// any name that leads to it: the name itself, another spelling of the path, a
// symbolic link, a hard link; an archive not made yet is refused by its name.
TEST(OutputErrors, AnOutputOntoTheFoldersOwnFilesIsRefused) {
  TempFolder top;
  const std::filesystem::path folder = top / "dati";
  std::filesystem::create_directory(folder);
  const std::vector<std::string> at = {"--folder", folder.string()};
  ASSERT_EQ(runCli({"--folder", folder.string(), "notes", "add", "2024", "-"}, R"([{"NumNota":"1"}])").exitCode, 0);
  ASSERT_EQ(runCli({"--folder", folder.string(), "employees", "add", "-"}, R"([{"Dipendente":"Rossi"}])").exitCode, 0);
  writeBytes(folder / "Quarvesto.ini", "[Note Spese]\nUfficio Emittente=Roma\n");
  writeBytes(folder / "unins000.dll", "[Accesso]\nValore=00\n");
  std::filesystem::create_symlink(folder / "2024.nsd", top / "collegamento.xls");
  std::filesystem::create_hard_link(folder / "Archivio_Dipendenti.pro", top / "copia.pdf");
  const std::string own[] = {"2024.nsd", "Archivio_Dipendenti.pro", "Quarvesto.ini", "unins000.dll"};
  std::map<std::string, std::string> before;
  for (const auto& name : own) before[name] = readBytes(folder / name);

  const std::string outputs[] = {
      (folder / "2024.nsd").string(),
      (top / "dati" / "." / "2024.nsd").string(),
      (top / "dati" / ".." / "dati" / "Archivio_Dipendenti.pro").string(),
      (folder / "Quarvesto.ini").string(),
      (folder / "unins000.dll").string(),
      (folder / "2031.nsd").string(),
      (top / "collegamento.xls").string(),
      (top / "copia.pdf").string(),
  };
  const std::vector<std::vector<std::string>> commands = {
      {"notes", "export", "2024", "--out"},   {"notes", "export", "2024", "--xlsx", "--out"},
      {"notes", "list", "2024", "--pdf"},     {"employees", "search", "--Dipendente", "ross", "--pdf"},
      {"notes", "pdf", "2024", "1", "--out"},
  };
  for (const auto& output : outputs) {
    for (auto command : commands) {
      command.insert(command.begin(), at.begin(), at.end());
      command.push_back(output);
      const CliResult r = runCli(command);
      EXPECT_EQ(r.exitCode, 2) << ::testing::PrintToString(command);
      EXPECT_EQ(r.err,
                "quarvesto-cli: il file di uscita è un file della cartella dei dati (un archivio, le "
                "impostazioni o le password): " +
                    output + "\n")
          << ::testing::PrintToString(command);
    }
  }
  for (const auto& name : own) EXPECT_EQ(readBytes(folder / name), before[name]) << name;
  EXPECT_FALSE(std::filesystem::exists(folder / "2031.nsd"));
  // Beside them, any other name is written as usual.
  EXPECT_EQ(runCli({"--folder", folder.string(), "notes", "export", "2024", "--out", (folder / "2024.xls").string()})
                .exitCode,
            0);
}

}  // namespace
}  // namespace quarvesto::testing
