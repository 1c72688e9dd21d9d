#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

namespace quarvesto {

// What a read moved: the bytes read, and the system's error number when it
// stopped on an error (0 when it stopped with the buffer full or at the end).
struct ReadResult {
  std::size_t bytes = 0;
  int error = 0;
};

// One open file descriptor with one owner, closed when the owner goes. Every
// read, write, flush to disk, cut and checked close of the program's files goes
// through it, and so does renaming one file over another: interrupted calls and
// short transfers are retried here once, and a test can make any of them fail
// (io_faults.hpp). Failures come back as the system's error number, for each
// caller to name in its own words; every call is safe in a signal handler.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) noexcept : fd_(fd) {}
  ~UniqueFd();
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  // Gives the descriptor up without closing it.
  int release() noexcept;

  // Reads until `into` is full or the file ends: at `offset` when given (the
  // file position stays), else from the file position.
  ReadResult readFully(std::span<char> into, std::optional<std::size_t> offset = std::nullopt) const noexcept;
  // One read of what is there, at most `into`; 0 bytes at the end.
  ReadResult readSome(std::span<char> into) const noexcept;
  // Writes all of `bytes`, at `offset` when given; returns 0 or the error
  // number (EIO for a write that moved nothing).
  int writeFully(std::span<const char> bytes, std::optional<std::size_t> offset = std::nullopt) const noexcept;
  int sync() const noexcept;
  int truncate(std::size_t size) const noexcept;
  // Waits until this process holds the advisory write lock over the whole
  // file (released when it closes); returns 0 or the error number.
  int waitForWriteLock() const noexcept;
  // The same without waiting: EAGAIN when another process holds it.
  int tryWriteLock() const noexcept;
  // Closes now and says how it went; the descriptor is gone either way.
  int close() noexcept;

 private:
  int fd_ = -1;
};

// Renames `from` over `to` through the same seam; returns 0 or the error number.
int renameFile(const std::filesystem::path& from, const std::filesystem::path& to) noexcept;

}  // namespace quarvesto
