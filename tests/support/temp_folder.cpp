/*
 * Gives tests temporary folders, whole-file reading and writing of bytes, and a guard that makes a
 * path read-only. The folder and the guard undo their work in their destructors, so a guard on a
 * path inside a TempFolder must end first, or the folder may not be removable.
 */
#include "temp_folder.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quarvesto::testing {

namespace {

bool setImmutable(const std::filesystem::path& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (ok) {
    // The flags are read first and one bit is changed, so that the others survive the write.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return ok;
}

}  // namespace

TempFolder::TempFolder() {
  // mkdtemp overwrites the X's in place, hence the writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "quarvesto-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

ReadOnly::ReadOnly(std::filesystem::path path) : path_(std::move(path)) {
  previous_ = std::filesystem::status(path_).permissions();
  std::filesystem::permissions(
      path_,
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write,
      std::filesystem::perm_options::remove);
  if (::geteuid() == 0) immutable_ = setImmutable(path_, true);
  // For users other than root the cleared permission bits are enough.
  active_ = ::geteuid() != 0 || immutable_;
}

ReadOnly::~ReadOnly() {
  restore();
}

void ReadOnly::restore() {
  // The flag goes first: the kernel refuses to change the permissions of an immutable file.
  if (immutable_) setImmutable(path_, false);
  immutable_ = false;
  std::error_code ec;
  std::filesystem::permissions(path_, previous_, ec);
}

}  // namespace quarvesto::testing
