#include "output_path.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <system_error>

#include "cli_error.hpp"
#include "core/symbolic_links.hpp"
#include "core/year.hpp"

namespace quarvesto::cli {

namespace {

bool isOwnName(const std::filesystem::path& name, const ProgramFolder& folder) {
  const std::array<std::filesystem::path, 3> fixed = {
      folder.employeeArchive().filename(), folder.settingsFile().filename(), folder.passwordStore().filename()};
  if (std::find(fixed.begin(), fixed.end(), name) != fixed.end()) return true;
  return name.extension() == ".nsd" && Year::parse(name.stem().string()).has_value();
}

// Where a name leads once its symbolic links are followed, also when the last
// of them leads to nothing yet (the write would make that file).
std::filesystem::path resolved(const std::filesystem::path& path) {
  int unfollowed = 0;
  const std::filesystem::path end = followLinks(path, unfollowed).value_or(path);
  std::error_code ec;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(end, ec);
  return ec ? end : canonical;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// True when the output is one of the folder's own files: by where its name
// leads, or, for a file that exists, by device and inode (a hard link).
bool isFolderFile(const ProgramFolder& folder, const std::filesystem::path& output) {
  std::error_code ec;
  const std::filesystem::path target = resolved(output);
  const std::filesystem::path root = std::filesystem::weakly_canonical(folder.root(), ec);
  if (!ec && target.parent_path() == root && isOwnName(target.filename(), folder)) return true;
  struct stat written {};
  if (::stat(output.c_str(), &written) != 0) return false;
  for (const auto& entry : std::filesystem::directory_iterator(folder.root(), ec)) {
    struct stat own {};
    if (isOwnName(entry.path().filename(), folder) && ::stat(entry.path().c_str(), &own) == 0 && sameFile(own, written))
      return true;
  }
  return false;
}

}  // namespace

std::filesystem::path outputPath(const ProgramFolder& folder, const std::string& word) {
  const std::filesystem::path path = word == "-" ? std::filesystem::path("/dev/stdout") : std::filesystem::path(word);
  if (isFolderFile(folder, path))
    throw usageError(
        "il file di uscita è un file della cartella dei dati (un archivio, le impostazioni o le password): " + word);
  return path;
}

}  // namespace quarvesto::cli
