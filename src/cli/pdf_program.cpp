/*
 * Runs the PDF program as a child process and feeds it through a pipe. The constructor starts it,
 * the send methods write encoded bytes, and closing the pipe tells it that nothing more comes.
 * pid_ is positive only while there is a child to wait for, so the destructor does nothing after
 * finish().
 */
#include "pdf_program.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "cli_error.hpp"
#include "core/io_error.hpp"

extern char** environ;

namespace quarvesto::cli {

namespace {

std::filesystem::path programBesideThisOne() {
  // The link names the running executable whatever the working directory; the current folder
  // stands in when it cannot be read.
  std::error_code ec;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return (ec ? std::filesystem::current_path() : self.parent_path()) / "quarvesto-pdf";
}

CliError startFailure(const std::filesystem::path& program, int errorNumber) {
  return CliError(kAccess,
                  "impossibile avviare il programma dei PDF " + program.string() + ": " + systemErrorText(errorNumber));
}

}  // namespace

PdfProgram::PdfProgram() {
  const auto program = programBesideThisOne();
  int ends[2];
  // Close-on-exec keeps the writing end out of the child, which would otherwise hold its own input
  // open and never see it end. The copy made on standard input does not carry the flag.
  if (pipe2(ends, O_CLOEXEC) != 0) throw startFailure(program, errno);
  UniqueFd reading(ends[0]);
  UniqueFd writing(ends[1]);
  // A program that ends early must not end this one with SIGPIPE: the write
  // fails instead and the program's own exit code tells what happened. The
  // program itself gets the default back.
  signal(SIGPIPE, SIG_IGN);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, reading.get(), STDIN_FILENO);
  char* const arguments[] = {const_cast<char*>("quarvesto-pdf"), nullptr};
  const int failure = posix_spawn(&pid_, program.c_str(), &actions, &attributes, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // With a reading end still open here, writing to an ended child would fill the pipe and block
  // instead of failing.
  reading = UniqueFd();
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (failure != 0) {
    pid_ = -1;
    throw startFailure(program, failure);
  }
  input_ = std::move(writing);
}

PdfProgram::~PdfProgram() {
  if (pid_ > 0) waitForExit();
}

bool PdfProgram::send(const PdfRequest& request) {
  return sendBytes(encodeRequest(request));
}

bool PdfProgram::sendText(std::string_view piece) {
  return sendBytes(encodeText(piece));
}

bool PdfProgram::sendBytes(const std::string& bytes) {
  return input_.writeFully(bytes) == 0;
}

int PdfProgram::waitForExit() {
  // Must come before the wait: the child reads until its input ends, and both would wait for each
  // other.
  input_ = UniqueFd();
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  return status;
}

int PdfProgram::finish() {
  const int status = waitForExit();
  // A child killed by a signal has no exit code to return.
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  throw CliError(kAccess, "il programma dei PDF si è interrotto");
}

}  // namespace quarvesto::cli
