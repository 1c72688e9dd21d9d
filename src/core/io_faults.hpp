#pragma once

#include <cerrno>
#include <cstddef>
#include <optional>

// A failing disk for the tests: any call through the file-descriptor seam
// (unique_fd.hpp) can be made to fail, so that every path that puts a file
// back after a failure can be tested. Only a test arms it: nothing the program
// reads or is given reaches it, and unarmed it costs one atomic load per call.
namespace quarvesto::io_faults {

enum class Operation { Read, Write, Sync, Truncate, Rename, Close };

// From the `nth` call of `operation` after arming (1: the next), `times`
// calls fail with `error` instead of reaching the system; a failing read or
// write first moves up to `passed` bytes, as a disk that fills up half way.
struct Fault {
  Operation operation;
  unsigned nth = 1;
  int error = EIO;
  std::size_t passed = 0;
  unsigned times = 1;
};

// Replaces the fault armed for the same operation; faults of different
// operations stay armed together.
void arm(const Fault& fault) noexcept;
void disarm() noexcept;

// For the seam: the failure this call of `operation` meets, if any. Safe in a
// signal handler and on any thread.
struct Injected {
  int error;
  std::size_t passed;
};
std::optional<Injected> injected(Operation operation) noexcept;

}  // namespace quarvesto::io_faults
