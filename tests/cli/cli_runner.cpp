/*
 * Starts the command-line tool as a child process with its three standard streams tied to files in
 * a temporary folder, waits for it to end, and hands back its exit code with what it wrote. Files
 * take the place of pipes, so a long output cannot block the child while the parent sits in
 * waitpid.
 */
#include "cli_runner.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "support/temp_folder.hpp"

extern char** environ;

namespace quarvesto::testing {

CliResult runCli(const std::vector<std::string>& arguments, const std::string& input, StandardOutput output) {
  TempFolder io;
  writeBytes(io / "in", input);
  std::vector<std::string> words{QUARVESTO_CLI};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into words, so words must not grow or change from here until posix_spawn has
  // returned.
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, (io / "in").c_str(), O_RDONLY, 0);
  switch (output) {
    case StandardOutput::kCaptured:
      posix_spawn_file_actions_addopen(&actions, 1, (io / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      break;
    case StandardOutput::kFullDevice:
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
      break;
    case StandardOutput::kClosed:
      posix_spawn_file_actions_addclose(&actions, 1);
      break;
  }
  posix_spawn_file_actions_addopen(&actions, 2, (io / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, QUARVESTO_CLI, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) throw std::runtime_error("cannot start quarvesto-cli");
  int status = 0;
  waitpid(pid, &status, 0);
  // The other two cases never create the out file, so there is nothing to read.
  const std::string out = output == StandardOutput::kCaptured ? readBytes(io / "out") : "";
  // A child ended by a signal has no exit status and gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, readBytes(io / "err")};
}

}  // namespace quarvesto::testing
