#include "file_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "io_error.hpp"

namespace quarvesto {

namespace {

std::atomic<unsigned> temporaryCounter{0};

// A new file beside `path` under a name that no other writer, in this process
// or another, is using.
int createTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
  for (;;) {
    temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(temporaryCounter++);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) throw IoError("impossibile scrivere il file", path, errno);
  }
}

void writeAll(int fd, std::string_view content, const std::filesystem::path& path) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw IoError("impossibile scrivere il file", path, n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
}

// The rename is on disk only once the folder is.
void syncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw IoError("impossibile scrivere il file sul disco", path, errno);
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  if (error != 0) throw IoError("impossibile scrivere il file sul disco", path, error);
}

}  // namespace

void replaceFileContent(const std::filesystem::path& path, std::string_view content) {
  if (::access(path.c_str(), W_OK) != 0 && errno != ENOENT) throw IoError("impossibile scrivere il file", path, errno);
  struct stat existing {};
  const bool keepMode = ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);

  std::filesystem::path temporary;
  int fd = createTemporary(path, temporary);
  try {
    if (keepMode && ::fchmod(fd, existing.st_mode & 07777) != 0)
      throw IoError("impossibile scrivere il file", path, errno);
    writeAll(fd, content, path);
    if (::fsync(fd) != 0) throw IoError("impossibile scrivere il file sul disco", path, errno);
    const int written = fd;
    fd = -1;
    if (::close(written) != 0) throw IoError("impossibile chiudere il file", path, errno);
    if (::rename(temporary.c_str(), path.c_str()) != 0) throw IoError("impossibile scrivere il file", path, errno);
  } catch (const IoError&) {
    if (fd >= 0) ::close(fd);
    ::unlink(temporary.c_str());
    throw;
  }
  syncFolderOf(path);
}

}  // namespace quarvesto
