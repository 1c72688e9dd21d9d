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
// or another, is using. The name is short whatever the target's: a target of
// 250 bytes leaves no room for a suffix within the system's 255.
int createTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
  for (;;) {
    temporary = path;
    temporary.replace_filename(".quarvesto-" + std::to_string(::getpid()) + "-" + std::to_string(temporaryCounter++) +
                               ".tmp");
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) return fd;
    if (errno != EEXIST) throw IoError("impossibile scrivere il file", path, errno);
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

FileReplacement::FileReplacement(std::filesystem::path path) : path_(std::move(path)) {
  if (::access(path_.c_str(), W_OK) != 0 && errno != ENOENT)
    throw IoError("impossibile scrivere il file", path_, errno);
  struct stat existing {};
  const bool keepMode = ::stat(path_.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  fd_ = createTemporary(path_, temporary_);
  if (keepMode && ::fchmod(fd_, existing.st_mode & 07777) != 0) {
    const int error = errno;
    ::close(fd_);
    ::unlink(temporary_.c_str());
    throw IoError("impossibile scrivere il file", path_, error);
  }
}

FileReplacement::~FileReplacement() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
}

void FileReplacement::write(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw IoError("impossibile scrivere il file", path_, n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
}

void FileReplacement::commit() {
  if (::fsync(fd_) != 0) throw IoError("impossibile scrivere il file sul disco", path_, errno);
  const int written = fd_;
  fd_ = -1;
  const int closeError = ::close(written) == 0 ? 0 : errno;
  if (closeError == 0 && ::rename(temporary_.c_str(), path_.c_str()) == 0) {
    syncFolderOf(path_);
    return;
  }
  const int error = closeError != 0 ? closeError : errno;
  ::unlink(temporary_.c_str());
  throw IoError(closeError != 0 ? "impossibile chiudere il file" : "impossibile scrivere il file", path_, error);
}

void replaceFileContent(const std::filesystem::path& path, std::string_view content) {
  FileReplacement replacement(path);
  replacement.write(content);
  replacement.commit();
}

}  // namespace quarvesto
