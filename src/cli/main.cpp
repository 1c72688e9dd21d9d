// quarvesto-cli: the command-line companion over the archives of a program folder.
#include <unistd.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "arguments.hpp"
#include "cli_error.hpp"
#include "core/crypt.hpp"
#include "core/data_folder.hpp"
#include "core/io_error.hpp"
#include "core/library_error.hpp"
#include "core/version.hpp"
#include "help.hpp"
#include "other_commands.hpp"
#include "record_commands.hpp"
#include "standard_output.hpp"

namespace {

using namespace quarvesto;
using namespace quarvesto::cli;

// Follows the /proc/self/exe link to the folder the program sits in. The error code overload keeps
// a failed read from throwing, and the current directory then takes its place.
std::filesystem::path executableFolder() {
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : self.parent_path();
}

ProgramFolder folderOf(Arguments& args) {
  const auto given = args.takeOption("--folder");
  const std::filesystem::path root = given ? std::filesystem::path(*given) : executableFolder();
  return ProgramFolder(root);
}

// Throws CliError with kAccess when dataFolderProblem finds something. The reason is added only
// when there is one, so the message does not end in a bare colon.
void requireFolder(const ProgramFolder& folder) {
  const auto problem = dataFolderProblem(folder.root());
  if (!problem) return;
  throw CliError(kAccess, "la cartella dei dati " + problem->what + ": " + folder.root().string() +
                              (problem->reason.empty() ? "" : ": " + problem->reason));
}

int run(Arguments& args) {
  if (args.takeFlag("--version")) {
    std::cout << "quarvesto-cli " << kVersion << '\n';
    return kOk;
  }
  // Worked out before the command word is taken, so for check and amount too, which do not use it.
  const ProgramFolder folder = folderOf(args);
  const auto command = args.takeWord();
  if (!command) {
    if (!args.takeFlag("--help")) args.missingCommand(helpText("", ""));
    std::cout << helpText("", "");
    return kOk;
  }
  // These two get no data folder, so requireFolder does not stop them when it is missing.
  if (*command == "check") return runCheck(args, std::cout);
  if (*command == "amount") return runAmount(args, std::cout);
  using FolderCommand = int (*)(const ProgramFolder&, Arguments&, std::ostream&);
  constexpr std::array<std::pair<std::string_view, FolderCommand>, 3> kFolderCommands = {{
      {"notes", runNotes},
      {"employees", runEmployees},
      {"verify", runVerify},
  }};
  for (const auto& [name, runCommand] : kFolderCommands) {
    if (name != *command) continue;
    // The flag is only looked for here and the command still runs, so help can be had even where
    // the data folder is missing.
    if (!args.contains("--help")) {
      requireFolder(folder);
      // Only a warning: the command runs all the same.
      if (const auto warning = rootOnOthersFolder(folder.root())) std::cerr << "quarvesto-cli: " << *warning << '\n';
    }
    return runCommand(folder, args, std::cout);
  }
  throw usageError("comando sconosciuto: " + *command);
}

// A file, or a piece of the installation, that cannot be reached.
int accessFailure(const std::string& message) {
  // What was already printed goes out first, so that the message follows it when both streams
  // reach the same terminal.
  std::cout.flush();
  std::cerr << "quarvesto-cli: " << message << '\n';
  return kAccess;
}

// Runs the command: its exit code, its failure said on standard error.
int runReporting(Arguments& args) {
  // CliError brings its own exit code and usage text; the other failures caught here all end with
  // kAccess.
  try {
    return run(args);
  } catch (const CliError& e) {
    std::cout.flush();
    std::cerr << "quarvesto-cli: " << e.what() << '\n' << e.usage();
    return e.code();
  } catch (const IoError& e) {
    return accessFailure(e.what());
  } catch (const LibraryError& e) {
    return accessFailure(e.what());
  } catch (const std::filesystem::filesystem_error& e) {
    return accessFailure("impossibile leggere " + e.path1().string() + ": " + systemErrorText(e.code().value()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  StandardOutput output;
  Arguments args(std::vector<std::string>(argv + 1, argv + argc));
  const int code = runReporting(args);
  // Must come after the command has run. A failed write outranks the command's result: one that
  // returned kOk still ends with kAccess.
  if (const auto problem = output.finish())
    return accessFailure("impossibile scrivere lo standard output: " + *problem);
  return code;
}
