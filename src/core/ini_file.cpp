#include "ini_file.hpp"

#define SI_CONVERT_ICU
#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <optional>

#include "file_write.hpp"
#include "ini_lines.hpp"
#include "io_error.hpp"
#include "shared_folder.hpp"
#include "unique_fd.hpp"

namespace quarvesto {

namespace {

// A settings file or password store holds a few lines; one far beyond any
// real size is damaged, and reading it whole would cost seconds and memory.
constexpr std::size_t kLargestFile = 1 << 20;

// What a text of INI lines cannot hold: read as lines, such a file would lose
// keys, and a save would write the loss back. A file that does not begin with
// a section is some other text, which a save would spoil.
void checkFaithful(const std::string& content, const std::filesystem::path& path) {
  if (content.size() > kLargestFile)
    throw IoError("il file di impostazioni è troppo grande (più di " + std::to_string(kLargestFile / 1024) + " KiB)",
                  path);
  if (content.find('\0') != std::string::npos)
    throw IoError("il file non è un file di impostazioni leggibile (contiene byte nulli)", path);
  constexpr std::string_view kUtf16Marks[] = {"\xFF\xFE", "\xFE\xFF"};
  for (const std::string_view mark : kUtf16Marks)
    if (content.starts_with(mark))
      throw IoError("il file non è un file di impostazioni leggibile (scritto in UTF-16)", path);
  if (!ini::opensWithSection(content))
    throw IoError("il file non è un file di impostazioni (prima della prima sezione c'è altro testo)", path);
}

// The whole file, checked: a file that cannot be read faithfully raises IoError.
std::string readAll(const UniqueFd& file, const std::filesystem::path& path) {
  std::string content;
  std::array<char, 1 << 16> buffer;
  for (;;) {
    const ReadResult read = file.readFully(buffer);
    if (read.error != 0) throw IoError("impossibile leggere il file", path, read.error);
    content.append(buffer.data(), read.bytes);
    if (read.bytes < buffer.size() || content.size() > kLargestFile) break;
  }
  checkFaithful(content, path);
  return content;
}

// The file's bytes, nullopt when it does not exist.
std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.isOpen() && errno == ENOENT) return std::nullopt;
  if (!file.isOpen()) throw IoError("impossibile leggere il file", path, errno);
  return readAll(file, path);
}

// Opens the file for writing, creating it empty when missing: a new file in a
// folder its group shares is the group's, and so is every file that replaces
// it. A link to nothing makes the file it names.
UniqueFd openCreating(const std::filesystem::path& path) {
  UniqueFd file(::open(path.c_str(), O_RDWR | O_CLOEXEC));
  if (!file.isOpen() && errno == ENOENT) {
    file = UniqueFd(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.isOpen()) {
      if (const int error = shared_folder::shareNewFile(file.get(), path.parent_path()); error != 0)
        throw IoError("impossibile scrivere il file", path, error);
      return file;
    }
    if (errno == EEXIST) file = UniqueFd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  }
  if (!file.isOpen()) throw IoError("impossibile scrivere il file", path, errno);
  return file;
}

// Opens the file (creating it empty when missing) and locks it for one update,
// so that two programs setting different keys both keep theirs. An update
// replaces the file by renaming a new one over it: a lock obtained on a file
// that is no longer the one at the path is given up and taken on the new one.
UniqueFd openLockedForUpdate(const std::filesystem::path& path) {
  for (;;) {
    UniqueFd file = openCreating(path);
    if (const int error = file.waitForWriteLock(); error != 0)
      throw IoError("impossibile bloccare il file", path, error);
    struct stat locked {
    }, current{};
    if (::fstat(file.get(), &locked) != 0) throw IoError("impossibile leggere il file", path, errno);
    const bool present = ::stat(path.c_str(), &current) == 0;
    if (!present && errno != ENOENT) throw IoError("impossibile leggere il file", path, errno);
    if (present && locked.st_dev == current.st_dev && locked.st_ino == current.st_ino) return file;
  }
}

// Lines are judged by the INI parser's own rules: a line ends at a carriage
// return as well as at a line feed, and only blanks and tabs may stand before
// a section's '['. By other rules a save, which rewrites the lines, could make
// a line read as a broken section header that hides the keys after it.
constexpr std::string_view kLineBreaks = "\r\n";

bool isSectionStart(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '[';
}

// Keeps only the lines the INI parser reads correctly, so that a damaged file
// gives empty values instead of sections made of several lines.
std::string readableLines(const std::string& content) {
  std::string out;
  bool insideBrokenSection = false;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find_first_of(kLineBreaks, start);
    if (end == std::string::npos) end = content.size();
    const std::string_view line(content.data() + start, end - start);
    start = end + 1;
    if (line.find('\0') != std::string_view::npos) continue;
    if (isSectionStart(line)) {
      insideBrokenSection = line.find(']') == std::string_view::npos;
      if (insideBrokenSection) continue;
    } else if (insideBrokenSection) {
      continue;
    }
    out += line;
    out += '\n';
  }
  return out;
}

void loadInto(CSimpleIniA& ini, const std::string& content) {
  ini.SetUnicode(true);
  ini.SetSpaces(false);
  const std::string readable = readableLines(content);
  ini.LoadData(readable.data(), readable.size());
}

// A value is one line of text: it ends at a NUL, and line breaks become blanks.
std::string singleLine(std::string_view value) {
  std::string out(value.substr(0, value.find('\0')));
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

std::string readValue(const std::string& content, std::string_view section, std::string_view key) {
  CSimpleIniA ini;
  loadInto(ini, content);
  const char* value = ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), "");
  return value ? std::string(value) : std::string();
}

std::string withoutEndBlanks(std::string value) {
  value.erase(0, value.find_first_not_of(" \t"));
  value.erase(value.find_last_not_of(" \t") + 1);
  return value;
}

}  // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

std::string IniFile::read(std::string_view section, std::string_view key) const {
  const std::optional<std::string> content = readWholeFile(path_);
  if (!content) return {};
  return readValue(*content, section, key);
}

void IniFile::write(std::string_view section, std::string_view key, std::string_view value) const {
  const std::string line = singleLine(value);
  // A key that already reads as the value needs no write: the file is not even
  // opened for writing, so that whoever may only read it loses nothing, and its
  // owner, mode and time stay.
  if (read(section, key) == withoutEndBlanks(line)) return;
  // Held until the new content is in place: closing it releases the lock.
  const UniqueFd locked = openLockedForUpdate(path_);
  const std::string updated = ini::withValue(readAll(locked, path_), section, key, line);
  // The file is replaced only by one its reader takes, with the key as set.
  checkFaithful(updated, path_);
  if (readValue(updated, section, key) != withoutEndBlanks(line))
    throw IoError("impossibile impostare la chiave", path_);
  replaceFileContent(path_, updated);
}

}  // namespace quarvesto
