/*
 * Resolves a symbolic link at the end of a path by hand, one hop per turn of the loop, until a
 * name is no link or cannot be examined.
 */
#include "symbolic_links.hpp"

#include <sys/stat.h>

#include <cerrno>

namespace quarvesto {

std::optional<std::filesystem::path> followLinks(const std::filesystem::path& path, int& error) {
  // As many links as the system follows in one name.
  constexpr int kMostLinks = 40;
  std::filesystem::path file = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return file;
    if (links == kMostLinks) {
      error = ELOOP;
      return std::nullopt;
    }
    std::error_code failure;
    const std::filesystem::path target = std::filesystem::read_symlink(file, failure);
    if (failure) {
      error = failure.value();
      return std::nullopt;
    }
    // A relative target counts from the link's own folder: /a/b pointing to c gives /a/c.
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
}

}  // namespace quarvesto
