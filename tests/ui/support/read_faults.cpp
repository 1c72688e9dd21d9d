#include "read_faults.hpp"

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <stdexcept>

// This file defines pread for the whole test program: the program's own calls
// (the archive reads of the core library) come here instead of to the C
// library, and go on to the system unless a FailingReads stops them.
namespace {

struct Failing {
  dev_t device = 0;
  ino_t inode = 0;
  off_t from = 0;
};

std::atomic<bool> armed{false};
Failing failing;

bool fails(int fd, size_t count, off_t offset) {
  if (!armed.load()) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_dev != failing.device || st.st_ino != failing.inode) return false;
  return offset + static_cast<off_t>(count) > failing.from;
}

ssize_t readAt(int fd, void* buffer, size_t count, off_t offset) {
  if (fails(fd, count, offset)) {
    errno = EIO;
    return -1;
  }
  return ::syscall(SYS_pread64, fd, buffer, count, offset);
}

}  // namespace

extern "C" ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
  return readAt(fd, buffer, count, offset);
}

extern "C" ssize_t pread64(int fd, void* buffer, size_t count, off_t offset) {
  return readAt(fd, buffer, count, offset);
}

namespace quarvesto::testing {

FailingReads::FailingReads(const std::filesystem::path& file, off_t from) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) throw std::runtime_error("no such file: " + file.string());
  failing = {st.st_dev, st.st_ino, from};
  armed = true;
}

FailingReads::~FailingReads() {
  armed = false;
}

}  // namespace quarvesto::testing
