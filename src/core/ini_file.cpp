#include "ini_file.hpp"

#define SI_CONVERT_ICU
#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "file_write.hpp"
#include "io_error.hpp"
#include "text.hpp"

namespace quarvesto {

namespace {

// The file's text, or nullopt-like empty flag when it does not exist.
bool readWholeFile(const std::filesystem::path& path, std::string& content) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return false;
  if (!std::filesystem::is_regular_file(path, ec)) throw IoError("impossibile leggere il file", path, EISDIR);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IoError("impossibile leggere il file", path, errno);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) throw IoError("impossibile leggere il file", path, errno);
  content = buffer.str();
  return true;
}

bool isSectionStart(const std::string& trimmed) {
  return !trimmed.empty() && trimmed.front() == '[';
}

// Keeps only the lines the INI parser reads correctly, so that a damaged file
// gives empty values instead of sections made of several lines.
std::string readableLines(const std::string& content) {
  std::string out;
  bool insideBrokenSection = false;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    const std::string line = content.substr(start, end - start);
    start = end + 1;
    if (line.find('\0') != std::string::npos) continue;
    const std::string trimmed = text::trim(line);
    if (isSectionStart(trimmed)) {
      insideBrokenSection = trimmed.find(']') == std::string::npos;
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

std::string singleLine(std::string_view value) {
  std::string out(value);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

void writeFileDurably(const std::filesystem::path& path, const std::string& content) {
  // An existing file that may not be written stays as it is, although the
  // replacement below would be allowed by the folder.
  if (::access(path.c_str(), F_OK) == 0) {
    const int probe = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (probe < 0) throw IoError("impossibile scrivere il file", path, errno);
    ::close(probe);
  }
  std::filesystem::path temporary = path;
  temporary += ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw IoError("impossibile scrivere il file", path, errno);
  try {
    writeAllSyncAndClose(fd, content, temporary);
  } catch (const IoError&) {
    ::unlink(temporary.c_str());
    throw;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    throw IoError("impossibile scrivere il file", path, error);
  }
}

}  // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

std::string IniFile::read(std::string_view section, std::string_view key) const {
  std::string content;
  if (!readWholeFile(path_, content)) return {};
  CSimpleIniA ini;
  loadInto(ini, content);
  const char* value = ini.GetValue(std::string(section).c_str(), std::string(key).c_str(), "");
  return value ? std::string(value) : std::string();
}

void IniFile::write(std::string_view section, std::string_view key, std::string_view value) const {
  std::string content;
  readWholeFile(path_, content);
  CSimpleIniA ini;
  loadInto(ini, content);
  if (ini.SetValue(std::string(section).c_str(), std::string(key).c_str(), singleLine(value).c_str()) < 0)
    throw IoError("impossibile impostare la chiave", path_);
  std::string updated;
  if (ini.Save(updated) < 0) throw IoError("impossibile scrivere il file", path_);
  writeFileDurably(path_, updated);
}

}  // namespace quarvesto
