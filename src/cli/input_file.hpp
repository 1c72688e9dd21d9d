#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/unique_fd.hpp"

namespace quarvesto::cli {

// The input of `add`, which is read twice: once to check every record, once
// to append them. A regular file is read where it is; standard input (none or
// "-") and anything else that cannot be read again, such as a pipe, is copied
// to a nameless temporary file while it is read the first time, so that the
// copying stops with a check that stops at its first fault (a NUL byte, text
// that is not JSON), and at kCopyLimit bytes: an input that never ends cannot
// fill the disk. A file that cannot be read, or a folder, is a usage error
// naming it; a failing copy raises IoError.
class InputFile {
 public:
  static constexpr std::size_t kCopyLimit = std::size_t{1} << 30;
  // The limit as `add --help` and its message say it.
  static constexpr std::string_view kCopyLimitText = "1 GiB";
  // How far the copy may run ahead of the reading at each read.
  static constexpr std::size_t kCopyAhead = std::size_t{4} << 20;

  explicit InputFile(const std::optional<std::string>& source);

  // Reading starts again from the start of the input.
  void rewind();
  // Fills the start of `block` with the next bytes of the input; returns how
  // many, 0 at its end.
  std::size_t read(std::span<char> block);

 private:
  void copyMore();

  // The regular file, or the copy.
  UniqueFd file_;
  // What is being copied, until its end (standard input through a copy of
  // its descriptor, which closes without closing standard input).
  UniqueFd source_;
  std::size_t copied_ = 0;
  std::size_t offset_ = 0;
};

}  // namespace quarvesto::cli
