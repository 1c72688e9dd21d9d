#pragma once

#include <filesystem>
#include <string>

namespace quarvesto::cli {

// The file an --out or --pdf option names: "-" is standard output, which is
// written straight through when it is a pipe or a terminal, as any device or
// pipe is (core/file_write.hpp).
inline std::filesystem::path outputPath(const std::string& word) {
  return word == "-" ? std::filesystem::path("/dev/stdout") : std::filesystem::path(word);
}

}  // namespace quarvesto::cli
