#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quarvesto {

// A plain INI file ("[Section]" then "Key=Value" lines, names may hold blanks),
// read and written one key at a time; nothing is kept in memory between calls.
class IniFile {
 public:
  explicit IniFile(std::filesystem::path path);

  const std::filesystem::path& path() const { return path_; }

  // A missing file, section or key reads as empty. Lines that cannot be read
  // (a section header without its ']' and the keys under it) are passed over.
  // A file that exists but cannot be read, or not faithfully (a NUL byte, UTF-16
  // text, more than 1 MiB), raises IoError.
  std::string read(std::string_view section, std::string_view key) const;
  // Sets one key, creating file and section when needed and keeping every other
  // section, key and comment. The file is replaced only once the new content is
  // on disk; a file or folder that cannot be written raises IoError, and so does
  // a file that cannot be read faithfully, which is left as it is. The whole
  // update runs under an advisory lock on the file, so that programs on two
  // workstations setting keys of one shared file do not lose each other's. A
  // key that already reads as the value (a missing one as empty) leaves the
  // file untouched and is no failure where the file may only be read.
  void write(std::string_view section, std::string_view key, std::string_view value) const;

 private:
  std::filesystem::path path_;
};

}  // namespace quarvesto
