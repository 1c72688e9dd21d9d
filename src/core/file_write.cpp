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
#include "shared_folder.hpp"
#include "symbolic_links.hpp"
#include "temporary_files.hpp"
#include "unique_fd.hpp"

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
UniqueFd createTemporary(const std::filesystem::path& target, std::filesystem::path& temporary,
                         const std::filesystem::path& named) {
  for (;;) {
    temporary = target;
    temporary.replace_filename(temporaryName(::getpid(), temporaryCounter++));
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (fd.isOpen()) {
      fd.tryWriteLock();
      return fd;
    }
    if (errno != EEXIST) throw IoError("impossibile scrivere il file", named, errno);
  }
}

// A device, a pipe or a socket, opened without waiting for a reader and then
// written as usual.
UniqueFd openStraightThrough(const std::filesystem::path& path, bool pipe) {
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.isOpen() && errno == ENXIO && pipe) throw IoError("nessun programma legge dalla pipe", path);
  if (!fd.isOpen()) throw IoError("impossibile scrivere il file", path, errno);
  const int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
    throw IoError("impossibile scrivere il file", path, errno);
  return fd;
}

// The rename is on disk only once the folder is. Returns 0 or the error number.
int syncFolder(const std::filesystem::path& folder) {
  const UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.isOpen() ? fd.sync() : errno;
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
  const bool replacing = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  fd_ = createTemporary(target, temporary_, path_);
  target_ = target;
  // A file replaced keeps its mode and group; a new one in a folder its group
  // shares is the group's.
  const int error = replacing ? shared_folder::keepModeAndGroup(fd_.get(), existing)
                              : shared_folder::shareNewFile(fd_.get(), folderOf(target));
  if (error != 0) {
    fd_ = UniqueFd();
    ::unlink(temporary_.c_str());
    throw IoError("impossibile scrivere il file", path_, error);
  }
}

FileReplacement::~FileReplacement() {
  if (!fd_.isOpen()) return;
  fd_ = UniqueFd();
  if (!target_.empty()) ::unlink(temporary_.c_str());
}

void FileReplacement::write(std::string_view bytes) {
  if (const int error = fd_.writeFully(bytes); error != 0) throw IoError("impossibile scrivere il file", path_, error);
}

void FileReplacement::commit() {
  // A pipe or a terminal has no disk to flush to.
  if (const int error = fd_.sync(); error != 0 && !(target_.empty() && error == EINVAL))
    throw IoError("impossibile scrivere il file sul disco", path_, error);
  const int closeError = fd_.close();
  const int renameError = closeError == 0 && !target_.empty() ? renameFile(temporary_, target_) : 0;
  if (closeError != 0 || renameError != 0) {
    if (!target_.empty()) ::unlink(temporary_.c_str());
    throw IoError(closeError != 0 ? "impossibile chiudere il file" : "impossibile scrivere il file", path_,
                  closeError != 0 ? closeError : renameError);
  }
  if (target_.empty()) return;
  // From the rename on, every reader sees the new content and the earlier one
  // is gone. A folder that cannot be flushed may still give the earlier one
  // back after a power cut: the write is not reported as done, since a write
  // reported as done is on disk, and the caller is told that the file could
  // not be written to disk, not that it was left as it was.
  if (const int error = syncFolder(folderOf(target_)); error != 0)
    throw IoError("impossibile scrivere il file sul disco", path_, error);
}

void replaceFileContent(const std::filesystem::path& path, std::string_view content) {
  FileReplacement replacement(path);
  replacement.write(content);
  replacement.commit();
}

}  // namespace quarvesto
