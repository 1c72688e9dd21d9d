#pragma once

#include <cstdio>
#include <optional>
#include <string>

namespace quarvesto::cli {

// The input of `add`, which is read twice: once to check every record, once
// to append them. A regular file is read where it is; standard input (none or
// "-") and anything else that cannot be read again, such as a pipe, is first
// copied to a nameless temporary file. A file that cannot be read, or a
// folder, is a usage error naming it; a failing copy raises IoError.
class InputFile {
 public:
  explicit InputFile(const std::optional<std::string>& source);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // The input from its start.
  std::FILE* fromStart();

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace quarvesto::cli
