#include "input_file.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>

#include "cli_error.hpp"
#include "core/io_error.hpp"
#include "core/system_temporary_folder.hpp"

namespace quarvesto::cli {

namespace {

UniqueFd namelessCopy() {
  const auto folder = systemTemporaryFolder();
  UniqueFd copy = namelessFile(folder);
  if (!copy.isOpen()) throw IoError("impossibile creare un file temporaneo in", folder, errno);
  return copy;
}

// Opens `name` for reading. A pipe is not waited for: with no writer at that
// moment it is read as empty. Not open on a failure; errno then says why.
UniqueFd openWithoutWaiting(const std::string& name) {
  UniqueFd file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.isOpen()) return file;
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags >= 0 && ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) == 0) return file;
  const int error = errno;
  file = UniqueFd();
  errno = error;
  return file;
}

CliError readError(int error) {
  return usageError("impossibile leggere l'ingresso: " + systemErrorText(error));
}

// The type of an open file (S_IFREG, S_IFDIR, ...), 0 when unknown.
mode_t fileType(const UniqueFd& file) {
  struct stat st {};
  return ::fstat(file.get(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

}  // namespace

InputFile::InputFile(const std::optional<std::string>& source) {
  if (!source || *source == "-") {
    file_ = namelessCopy();
    source_ = UniqueFd(::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0));
    if (!source_.isOpen()) throw readError(errno);
    return;
  }
  UniqueFd given = openWithoutWaiting(*source);
  if (!given.isOpen()) throw usageError("impossibile leggere il file " + *source + ": " + systemErrorText(errno));
  const mode_t type = fileType(given);
  if (type == S_IFREG) {
    file_ = std::move(given);
    return;
  }
  if (type == S_IFDIR) throw usageError("impossibile leggere il file " + *source + ": " + systemErrorText(EISDIR));
  file_ = namelessCopy();
  source_ = std::move(given);
}

void InputFile::rewind() {
  offset_ = 0;
}

std::size_t InputFile::read(std::span<char> block) {
  if (source_.isOpen()) copyMore();
  const std::size_t wanted = source_.isOpen() ? std::min(block.size(), copied_ - offset_) : block.size();
  const ReadResult read = file_.readFully(block.first(wanted), offset_);
  if (read.error != 0) throw readError(read.error);
  offset_ += read.bytes;
  return read.bytes;
}

// Takes up what the source has ready, up to kCopyAhead bytes, and waits for
// it only when the reading has caught up with the copy: a source faster than
// the check reaches the limit while little of it has been checked, and a
// fault near its start is still found before more than that is copied.
void InputFile::copyMore() {
  std::array<char, 1 << 16> piece;
  for (std::size_t taken = 0; source_.isOpen() && taken < kCopyAhead; taken += piece.size()) {
    pollfd ready{.fd = source_.get(), .events = POLLIN, .revents = 0};
    if (offset_ < copied_ && ::poll(&ready, 1, 0) == 0) return;
    ReadResult read;
    // A source opened or left non-blocking is waited for all the same.
    while ((read = source_.readSome(piece)).error == EAGAIN) ::poll(&ready, 1, -1);
    if (read.error != 0) throw readError(read.error);
    if (read.bytes == 0) {
      source_ = UniqueFd();
      return;
    }
    if (copied_ + read.bytes > kCopyLimit)
      throw usageError("l'ingresso supera " + std::string(kCopyLimitText) +
                       ", il massimo che si legge da standard input o da una pipe (un file ordinario non ha limite)");
    if (const int error = file_.writeFully(std::span<const char>(piece.data(), read.bytes), copied_); error != 0)
      throw IoError("impossibile scrivere un file temporaneo in", systemTemporaryFolder(), error);
    copied_ += read.bytes;
  }
}

}  // namespace quarvesto::cli
