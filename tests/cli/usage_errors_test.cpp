#include <gtest/gtest.h>

#include "cli_runner.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto::testing {
namespace {

// A wrong command line exits 2 with one line on standard error that says what
// is wrong; where no command was given, the usage that --help prints on
// standard output follows that line on standard error.
TEST(UsageErrors, UnknownOptionsAndMissingCommandsAreNamed) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
    std::vector<std::string> usage;  // the --help whose text follows, none when empty
  };
  const Case cases[] = {
      {{"--bogus"}, "opzione sconosciuta: --bogus", {"--help"}},
      {{}, "manca il comando", {"--help"}},
      {{"notes", "--bogus"}, "opzione sconosciuta: --bogus", {"notes", "--help"}},
      {{"employees"}, "manca il comando", {"employees", "--help"}},
      {{"notes", "show", "2024", "--bogus"}, "opzione sconosciuta: --bogus", {}},
      {{"notes", "list", "2024", "extra", "--open", "--bogus"}, "opzione sconosciuta: --bogus", {}},
      {{"notes", "search", "2024", "--Colore", "blu"}, "opzione sconosciuta: --Colore", {}},
      {{"notes", "add", "2024", "--bogus"}, "opzione sconosciuta: --bogus", {}},
      {{"employees", "show", "--bogus"}, "opzione sconosciuta: --bogus", {}},
      {{"check", "--bogus"}, "opzione sconosciuta: --bogus", {}},
      {{"amount", "--bogus"}, "opzione sconosciuta: --bogus", {}},
      {{"amount", "--total", "1", "2", "3", "4", "5", "6", "--bogus"}, "opzione sconosciuta: --bogus", {}},
      {{"verify", "--bogus"}, "opzione sconosciuta: --bogus", {}},
  };
  TempFolder folder;
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--folder", folder.path().string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = runCli(args);
    const std::string usage = c.usage.empty() ? "" : runCli(c.usage).out;
    EXPECT_EQ(r.exitCode, 2) << ::testing::PrintToString(c.args);
    EXPECT_EQ(r.err, "quarvesto-cli: " + c.message + "\n" + usage) << ::testing::PrintToString(c.args);
    EXPECT_EQ(r.out, "") << ::testing::PrintToString(c.args);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace quarvesto::testing
