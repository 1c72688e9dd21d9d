#include "file_write.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "io_error.hpp"
#include "symbolic_links.hpp"
#include "temporary_files.hpp"

namespace quarvesto {

namespace {

std::atomic<unsigned> temporaryCounter{0};

std::filesystem::path folderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// `path` with the symbolic links it names followed: the file that is replaced.
std::filesystem::path replacedFile(const std::filesystem::path& path) {
  int error = 0;
  const std::optional<std::filesystem::path> file = followLinks(path, error);
  if (!file) throw IoError("impossibile scrivere il file", path, error);
  return *file;
}

// A process tidies a folder once, at its first write there: a folder of many
// files written one after the other is listed once.
void removeLeftTemporariesOnce(const std::filesystem::path& folder) {
  static std::mutex guard;
  static std::set<std::filesystem::path> tidied;
  const std::lock_guard<std::mutex> lock(guard);
  if (tidied.insert(folder).second) removeLeftTemporaries(folder);
}

// A new file beside `target` under a name that no other writer, in this
// process or another, is using. The name is short whatever the target's: a
// target of 250 bytes leaves no room for a suffix within the system's 255. It
// stays locked while it is written, so that a process of another machine
// sharing the folder does not take it for a leftover (where the file system
// has no locks, its name alone tells).
int createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary,
                    const std::filesystem::path& named) {
  for (;;) {
    temporary = target;
    temporary.replace_filename(temporaryName(::getpid(), temporaryCounter++));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      struct flock lock {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      ::fcntl(fd, F_SETLK, &lock);
      return fd;
    }
    if (errno != EEXIST) throw IoError("impossibile scrivere il file", named, errno);
  }
}

// A device, a pipe or a socket, opened without waiting for a reader and then
// written as usual.
int openStraightThrough(const std::filesystem::path& path, bool pipe) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0 && errno == ENXIO && pipe) throw IoError("nessun programma legge dalla pipe", path);
  if (fd < 0) throw IoError("impossibile scrivere il file", path, errno);
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    const int error = errno;
    ::close(fd);
    throw IoError("impossibile scrivere il file", path, error);
  }
  return fd;
}

// The rename is on disk only once the folder is.
void syncFolder(const std::filesystem::path& folder, const std::filesystem::path& named) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw IoError("impossibile scrivere il file sul disco", named, errno);
  const int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  if (error != 0) throw IoError("impossibile scrivere il file sul disco", named, error);
}

}  // namespace

FileReplacement::FileReplacement(std::filesystem::path path) : path_(std::move(path)) {
  struct stat existing {};
  const bool exists = ::stat(path_.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) throw IoError("impossibile scrivere il file", path_, EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) {
    fd_ = openStraightThrough(path_, S_ISFIFO(existing.st_mode));
    return;
  }
  openTemporary(replacedFile(path_));
}

void FileReplacement::openTemporary(const std::filesystem::path& target) {
  if (::access(target.c_str(), W_OK) != 0 && errno != ENOENT)
    throw IoError("impossibile scrivere il file", path_, errno);
  removeLeftTemporariesOnce(folderOf(target));
  struct stat existing {};
  const bool keepMode = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  fd_ = createTemporary(target, temporary_, path_);
  target_ = target;
  if (keepMode && ::fchmod(fd_, existing.st_mode & 07777) != 0) {
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
    throw IoError("impossibile scrivere il file", path_, error);
  }
}

FileReplacement::~FileReplacement() {
  if (fd_ < 0) return;
  ::close(fd_);
  if (!target_.empty()) ::unlink(temporary_.c_str());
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
  // A pipe or a terminal has no disk to flush to.
  if (::fsync(fd_) != 0 && !(target_.empty() && errno == EINVAL))
    throw IoError("impossibile scrivere il file sul disco", path_, errno);
  const int written = fd_;
  fd_ = -1;
  const int closeError = ::close(written) == 0 ? 0 : errno;
  if (target_.empty() && closeError == 0) return;
  if (closeError == 0 && ::rename(temporary_.c_str(), target_.c_str()) == 0) {
    syncFolder(folderOf(target_), path_);
    return;
  }
  const int error = closeError != 0 ? closeError : errno;
  if (!target_.empty()) ::unlink(temporary_.c_str());
  throw IoError(closeError != 0 ? "impossibile chiudere il file" : "impossibile scrivere il file", path_, error);
}

void replaceFileContent(const std::filesystem::path& path, std::string_view content) {
  FileReplacement replacement(path);
  replacement.write(content);
  replacement.commit();
}

}  // namespace quarvesto
