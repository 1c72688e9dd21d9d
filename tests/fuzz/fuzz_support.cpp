/*
 * Gives a fuzz target one temporary program folder, created on first use and shared by later
 * calls, and the checks that abort the process when a property or a file write fails.
 */
#include "fuzz_support.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>

namespace quarvesto::fuzz {

namespace {

std::filesystem::path makeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quarvesto-fuzz-XXXXXX").string();
  // mkdtemp replaces the X's in pattern itself.
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  return pattern;
}

std::optional<ProgramFolder> folder;

void removeFolder() {
  std::error_code ignored;
  if (folder) std::filesystem::remove_all(folder->root(), ignored);
}

}  // namespace

const ProgramFolder& programFolder() {
  if (!folder) {
    folder.emplace(makeFolder());
    // Registered after the static optional was set up, so it runs before that is destroyed.
    std::atexit(removeFolder);
  }
  return *folder;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings out errors of buffered writes.
  require(static_cast<bool>(out.flush()), "the fuzz input could not be written to the program folder");
}

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "broken property: %s\n", what);
  std::abort();
}

}  // namespace quarvesto::fuzz
