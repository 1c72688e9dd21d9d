#pragma once

#include <sys/types.h>

#include <filesystem>

namespace quarvesto::testing {

// While it lives, every positioned read (pread) of one file that reaches past
// byte `from` fails with EIO, as a damaged disk would fail in the middle of
// the file; the reads before it, and of every other file, go on as usual.
class FailingReads {
 public:
  FailingReads(const std::filesystem::path& file, off_t from);
  ~FailingReads();
  FailingReads(const FailingReads&) = delete;
  FailingReads& operator=(const FailingReads&) = delete;
};

}  // namespace quarvesto::testing
