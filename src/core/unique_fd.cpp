/*
 * Wraps the system calls on one descriptor and hands each failure back as an errno value instead
 * of throwing. Reads, writes, flushes, cuts, closes and renames also ask io_faults whether a
 * failure is armed; the lock calls do not. The two full transfers loop up to a reach that an armed
 * fault may shorten, so part of the data really moves before the error is returned.
 */
#include "unique_fd.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "io_faults.hpp"

namespace quarvesto {

namespace {

using io_faults::Operation;

// How much of `size` a call may move: all of it, or what an armed fault lets
// through before it fails.
std::size_t reachOf(std::size_t size, const std::optional<io_faults::Injected>& fault) {
  return fault ? std::min(size, fault->passed) : size;
}

// F_SETLKW sleeps until the lock is free, F_SETLK returns at once; a signal restarts either one.
int takeWriteLock(int fd, int command) {
  // Zeroed start and length, counted from SEEK_SET, cover the file from its first byte to its end,
  // however far it grows.
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  while (::fcntl(fd, command, &lock) != 0) {
    // Some systems say EACCES where the lock is held by another process.
    if (errno != EINTR) return command == F_SETLK && errno == EACCES ? EAGAIN : errno;
  }
  return 0;
}

}  // namespace

UniqueFd::~UniqueFd() {
  if (fd_ >= 0) ::close(fd_);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  // Without this test, assigning an object to itself would close the descriptor it is meant to
  // keep.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

int UniqueFd::release() noexcept {
  return std::exchange(fd_, -1);
}

ReadResult UniqueFd::readFully(std::span<char> into, std::optional<std::size_t> offset) const noexcept {
  const auto fault = io_faults::injected(Operation::Read);
  const std::size_t reach = reachOf(into.size(), fault);
  ReadResult result;
  // A short read only moves the window: with 1000 bytes wanted at offset 4000 and 300 read, the
  // next call asks for 700 at 4300.
  while (result.bytes < reach) {
    char* const at = into.data() + result.bytes;
    const std::size_t left = reach - result.bytes;
    const ssize_t n =
        offset ? ::pread(fd_, at, left, static_cast<off_t>(*offset + result.bytes)) : ::read(fd_, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.error = errno;
      return result;
    }
    // End of file is no error: the caller sees it as fewer bytes than asked for, with error 0.
    if (n == 0) break;
    result.bytes += static_cast<std::size_t>(n);
  }
  // With 100 bytes wanted and a fault that passes 40, the loop stops at 40 and the result carries
  // both the 40 and the error.
  if (fault) result.error = fault->error;
  return result;
}

ReadResult UniqueFd::readSome(std::span<char> into) const noexcept {
  if (const auto fault = io_faults::injected(Operation::Read)) return {0, fault->error};
  for (;;) {
    const ssize_t n = ::read(fd_, into.data(), into.size());
    if (n >= 0) return {static_cast<std::size_t>(n), 0};
    if (errno != EINTR) return {0, errno};
  }
}

int UniqueFd::writeFully(std::span<const char> bytes, std::optional<std::size_t> offset) const noexcept {
  const auto fault = io_faults::injected(Operation::Write);
  const std::size_t reach = reachOf(bytes.size(), fault);
  std::size_t done = 0;
  while (done < reach) {
    const char* const from = bytes.data() + done;
    const std::size_t left = reach - done;
    const ssize_t n = offset ? ::pwrite(fd_, from, left, static_cast<off_t>(*offset + done)) : ::write(fd_, from, left);
    if (n < 0 && errno == EINTR) continue;
    // Bytes already written stay in the file, and their number is not reported.
    if (n < 0) return errno;
    // Trying again after a write of nothing could loop forever.
    if (n == 0) return EIO;
    done += static_cast<std::size_t>(n);
  }
  return fault ? fault->error : 0;
}

int UniqueFd::sync() const noexcept {
  if (const auto fault = io_faults::injected(Operation::Sync)) return fault->error;
  return ::fsync(fd_) == 0 ? 0 : errno;
}

int UniqueFd::truncate(std::size_t size) const noexcept {
  if (const auto fault = io_faults::injected(Operation::Truncate)) return fault->error;
  while (::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

int UniqueFd::waitForWriteLock() const noexcept {
  return takeWriteLock(fd_, F_SETLKW);
}

int UniqueFd::tryWriteLock() const noexcept {
  return takeWriteLock(fd_, F_SETLK);
}

// A close is never retried: on Linux the descriptor is gone even when it fails.
int UniqueFd::close() noexcept {
  // Giving the descriptor up first keeps the destructor from closing the same number again, which
  // could by then belong to another file.
  const int fd = release();
  const int error = ::close(fd) == 0 ? 0 : errno;
  // Asked only after the real close, so an armed failure leaks no descriptor.
  if (const auto fault = io_faults::injected(Operation::Close)) return fault->error;
  return error;
}

int renameFile(const std::filesystem::path& from, const std::filesystem::path& to) noexcept {
  if (const auto fault = io_faults::injected(Operation::Rename)) return fault->error;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace quarvesto
