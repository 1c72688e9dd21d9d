#include "input_file.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "cli_error.hpp"
#include "core/io_error.hpp"

namespace quarvesto::cli {

namespace {

std::filesystem::path temporaryFolder() {
  std::error_code ec;
  const auto folder = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path("/tmp") : folder;
}

// A file in the temporary folder that has no name, so it goes when it closes.
int namelessFile() {
  const auto folder = temporaryFolder();
  int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // A file system without nameless files: a named one, unlinked at once.
    std::string name = (folder / "quarvesto-XXXXXX").string();
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) ::unlink(name.c_str());
  }
  if (fd < 0) throw IoError("impossibile creare un file temporaneo in", folder, errno);
  return fd;
}

std::FILE* namelessCopy() {
  const int fd = namelessFile();
  std::FILE* copy = ::fdopen(fd, "w+b");
  if (!copy) {
    const int error = errno;
    ::close(fd);
    throw IoError("impossibile creare un file temporaneo in", temporaryFolder(), error);
  }
  return copy;
}

// Opens `name` for reading. A pipe is not waited for: with no writer at that
// moment it is read as empty. Sets errno on a failure.
std::FILE* openWithoutWaiting(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  const int flags = ::fcntl(fd, F_GETFL);
  std::FILE* file = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 ? ::fdopen(fd, "rb") : nullptr;
  if (!file) {
    const int error = errno;
    ::close(fd);
    errno = error;
  }
  return file;
}

CliError readError(int error) {
  return usageError("impossibile leggere l'ingresso: " + systemErrorText(error));
}

// The type of an open file (S_IFREG, S_IFDIR, ...), 0 when unknown.
mode_t fileType(std::FILE* file) {
  struct stat st {};
  return ::fstat(::fileno(file), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

}  // namespace

InputFile::InputFile(const std::optional<std::string>& source) {
  if (!source || *source == "-") {
    file_ = namelessCopy();
    source_ = stdin;
    return;
  }
  std::FILE* given = openWithoutWaiting(*source);
  if (!given) throw usageError("impossibile leggere il file " + *source + ": " + systemErrorText(errno));
  const mode_t type = fileType(given);
  if (type == S_IFREG) {
    file_ = given;
    return;
  }
  if (type == S_IFDIR) {
    std::fclose(given);
    throw usageError("impossibile leggere il file " + *source + ": " + systemErrorText(EISDIR));
  }
  try {
    file_ = namelessCopy();
  } catch (...) {
    std::fclose(given);
    throw;
  }
  source_ = given;
}

InputFile::~InputFile() {
  if (file_) std::fclose(file_);
  if (source_ && source_ != stdin) std::fclose(source_);
}

void InputFile::rewind() {
  std::rewind(file_);
  offset_ = 0;
}

std::size_t InputFile::read(std::span<char> block) {
  if (source_) {
    copyMore();
    if (std::fseek(file_, static_cast<long>(offset_), SEEK_SET) != 0) throw readError(errno);
  }
  const std::size_t wanted = source_ ? std::min(block.size(), copied_ - offset_) : block.size();
  const std::size_t n = std::fread(block.data(), 1, wanted, file_);
  if (n < wanted && std::ferror(file_)) throw readError(errno);
  offset_ += n;
  return n;
}

// Takes up what the source has ready, up to kCopyAhead bytes, and waits for
// it only when the reading has caught up with the copy: a source faster than
// the check reaches the limit while little of it has been checked, and a
// fault near its start is still found before more than that is copied.
void InputFile::copyMore() {
  char piece[1 << 16];
  for (std::size_t taken = 0; source_ && taken < kCopyAhead; taken += sizeof piece) {
    pollfd ready{.fd = ::fileno(source_), .events = POLLIN, .revents = 0};
    if (offset_ < copied_ && ::poll(&ready, 1, 0) == 0) return;
    ssize_t n = 0;
    // A source opened or left non-blocking is waited for all the same.
    while ((n = ::read(::fileno(source_), piece, sizeof piece)) < 0 && (errno == EINTR || errno == EAGAIN)) {
      if (errno == EAGAIN) ::poll(&ready, 1, -1);
    }
    if (n < 0) throw readError(errno);
    if (n == 0) {
      if (source_ != stdin) std::fclose(source_);
      source_ = nullptr;
      return;
    }
    const auto size = static_cast<std::size_t>(n);
    if (copied_ + size > kCopyLimit)
      throw usageError("l'ingresso supera " + std::string(kCopyLimitText) +
                       ", il massimo che si legge da standard input o da una pipe (un file ordinario non ha limite)");
    if (std::fseek(file_, static_cast<long>(copied_), SEEK_SET) != 0 || std::fwrite(piece, 1, size, file_) != size ||
        std::fflush(file_) != 0)
      throw IoError("impossibile scrivere un file temporaneo in", temporaryFolder(), errno);
    copied_ += size;
  }
}

}  // namespace quarvesto::cli
