#include "shared_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace quarvesto::shared_folder {

namespace {

constexpr mode_t kPermissions = 07777;
constexpr uid_t kSameOwner = static_cast<uid_t>(-1);

// The folder's state when its group may write it.
bool sharedFolderStat(const std::filesystem::path& folder, struct stat& st) {
  const std::filesystem::path named = folder.empty() ? std::filesystem::path(".") : folder;
  return ::stat(named.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_IWGRP) != 0;
}

// The group of `st`'s entry becomes `group` where the user may give it; a user
// who is no member keeps the group the system gave (the folder's, when setgid).
int takeGroup(int fd, const struct stat& st, gid_t group) {
  if (st.st_gid == group || ::fchown(fd, kSameOwner, group) == 0 || errno == EPERM) return 0;
  return errno;
}

// The folder just made at `made` follows the rule of its parent.
int shareNewFolder(const std::filesystem::path& made) {
  struct stat parent {};
  if (!sharedFolderStat(made.parent_path(), parent)) return 0;
  const int fd = ::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st {};
  int error = ::fstat(fd, &st) == 0 ? takeGroup(fd, st, parent.st_gid) : errno;
  // After the group: a change of group may clear the setgid bit.
  if (error == 0 && ::fchmod(fd, (st.st_mode & kPermissions) | S_IRWXG | S_ISGID) != 0) error = errno;
  ::close(fd);
  return error;
}

}  // namespace

bool isShared(const std::filesystem::path& folder) {
  struct stat st {};
  return sharedFolderStat(folder, st);
}

int shareNewFile(int fd, const std::filesystem::path& folder) {
  struct stat parent {};
  if (!sharedFolderStat(folder, parent)) return 0;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  if (const int error = takeGroup(fd, st, parent.st_gid); error != 0) return error;
  const mode_t shared = (st.st_mode & kPermissions) | S_IRGRP | S_IWGRP;
  return shared == (st.st_mode & kPermissions) || ::fchmod(fd, shared) == 0 ? 0 : errno;
}

int keepModeAndGroup(int fd, const struct stat& replaced) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  if (const int error = takeGroup(fd, st, replaced.st_gid); error != 0) return error;
  return ::fchmod(fd, replaced.st_mode & kPermissions) == 0 ? 0 : errno;
}

void makeFolders(const std::filesystem::path& folder, std::error_code& error) {
  error.clear();
  // The folders missing along the path, the deepest first.
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) == 0) break;
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto made = missing.rbegin(); made != missing.rend(); ++made) {
    if (::mkdir(made->c_str(), 0777) != 0) {
      // Made meanwhile by another program: its maker gave it its modes.
      if (errno == EEXIST) continue;
      error.assign(errno, std::generic_category());
      return;
    }
    if (const int failure = shareNewFolder(*made); failure != 0) {
      error.assign(failure, std::generic_category());
      return;
    }
  }
  if (!std::filesystem::is_directory(folder, error) && !error) error = std::make_error_code(std::errc::not_a_directory);
}

}  // namespace quarvesto::shared_folder
