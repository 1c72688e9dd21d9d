#include "input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::FILE* copyToNamelessFile(std::FILE* in) {
  const int fd = namelessFile();
  std::FILE* copy = ::fdopen(fd, "w+b");
  if (!copy) {
    const int error = errno;
    ::close(fd);
    throw IoError("impossibile creare un file temporaneo in", temporaryFolder(), error);
  }
  char block[1 << 16];
  for (std::size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;) {
    if (std::fwrite(block, 1, n, copy) != n) {
      const int error = errno;
      std::fclose(copy);
      throw IoError("impossibile scrivere un file temporaneo in", temporaryFolder(), error);
    }
  }
  if (std::ferror(in)) {
    std::fclose(copy);
    throw usageError("impossibile leggere l'ingresso: " + systemErrorText(EIO));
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

// The type of an open file (S_IFREG, S_IFDIR, ...), 0 when unknown.
mode_t fileType(std::FILE* file) {
  struct stat st {};
  return ::fstat(::fileno(file), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

}  // namespace

InputFile::InputFile(const std::optional<std::string>& source) {
  if (!source || *source == "-") {
    file_ = copyToNamelessFile(stdin);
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
    file_ = copyToNamelessFile(given);
  } catch (...) {
    std::fclose(given);
    throw;
  }
  std::fclose(given);
}

InputFile::~InputFile() {
  if (file_) std::fclose(file_);
}

std::FILE* InputFile::fromStart() {
  std::rewind(file_);
  return file_;
}

}  // namespace quarvesto::cli
