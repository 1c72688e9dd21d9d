// The INI reader and writer over any file content. The input's first line is
// a value to set (a 0x01 byte in it stands for a line feed), the second picks
// the key; the rest is the file as found. Setting one key must give that value
// back, leave every other key as it read and every other line as it was. A file
// the reader refuses (NUL bytes, UTF-16, too large, not beginning with a section)
// must be refused by the writer too, and stay as it was.
#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/ini_file.hpp"
#include "core/io_error.hpp"
#include "core/text.hpp"
#include "fuzz_support.hpp"

namespace {

using namespace quarvesto;

struct Key {
  std::string section;
  std::string name;
};

// The keys the program itself uses.
const std::array<Key, 3> kProgramKeys = {{
    {"Note Spese", "Ufficio Emittente"},
    {"Numerazione Note Spese", "Inizio"},
    {"Accesso", "Valore"},
}};

std::string_view takeLine(std::string_view& input) {
  const std::size_t end = input.find('\n');
  const std::string_view line = input.substr(0, end);
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  return line;
}

// Section and key names that appear in the file, paired, a few of each.
std::vector<Key> keysIn(std::string_view content) {
  std::vector<std::string> sections, names;
  while (!content.empty()) {
    const std::string line = text::trim(takeLine(content));
    // Names are C strings to the INI reader: one with a NUL is another name.
    if (line.find('\0') != std::string::npos) continue;
    const std::size_t close = line.find(']');
    if (!line.empty() && line.front() == '[' && close != std::string::npos) {
      if (sections.size() < 4) sections.push_back(text::trim(line.substr(1, close - 1)));
    } else if (const std::size_t equals = line.find('='); equals != std::string::npos && names.size() < 4) {
      names.push_back(text::trim(line.substr(0, equals)));
    }
  }
  std::vector<Key> keys(kProgramKeys.begin(), kProgramKeys.end());
  for (const auto& section : sections)
    for (const auto& name : names) keys.push_back({section, name});
  return keys;
}

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Setting a key in a file the reader refused raises IoError and leaves the file as it was.
void requireRefused(const IniFile& ini, const Key& written, const std::string& value, std::string_view content) {
  bool refused = false;
  try {
    ini.write(written.section, written.name, value);
  } catch (const IoError&) {
    refused = true;
  }
  fuzz::require(refused, "a file that cannot be read is not written");
  fuzz::require(contentOf(ini.path()) == content, "a file that cannot be read stays as it was");
}

// The file's lines without their line ends (LF, CR LF).
std::vector<std::string_view> linesOf(std::string_view content) {
  std::vector<std::string_view> lines;
  while (!content.empty()) {
    std::string_view line = takeLine(content);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

// The new file is the old one with at most one line changed and lines added
// in one place: past the lines the two share at the start and at the end, at
// most one line of the old file is left.
bool keepsOtherLines(std::string_view before, std::string_view after) {
  const std::vector<std::string_view> old = linesOf(before), updated = linesOf(after);
  std::size_t start = 0, end = 0;
  while (start < old.size() && start < updated.size() && old[start] == updated[start]) ++start;
  while (end < old.size() - start && end < updated.size() - start &&
         old[old.size() - 1 - end] == updated[updated.size() - 1 - end])
    ++end;
  return old.size() - start - end <= 1;
}

bool sameKey(const Key& a, const Key& b) {
  return text::lower(a.section) == text::lower(b.section) && text::lower(a.name) == text::lower(b.name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = fuzz::asText(data, size);
  std::string value(takeLine(input));
  std::replace(value.begin(), value.end(), '\x01', '\n');
  const std::string_view choice = takeLine(input);
  const Key& written = kProgramKeys[choice.size() % kProgramKeys.size()];

  const IniFile ini(fuzz::programFolder().root() / "Quarvesto.ini");
  fuzz::writeFile(ini.path(), input);
  const std::vector<Key> keys = keysIn(input);
  std::vector<std::string> before;
  try {
    for (const auto& key : keys) before.push_back(ini.read(key.section, key.name));
  } catch (const IoError&) {
    requireRefused(ini, written, value, input);
    return 0;
  }

  ini.write(written.section, written.name, value);
  // A value is one line of text: it ends at a NUL, line breaks become blanks,
  // and blanks and tabs at its ends are not kept.
  std::string stored = value.substr(0, value.find('\0'));
  std::replace(stored.begin(), stored.end(), '\r', ' ');
  std::replace(stored.begin(), stored.end(), '\n', ' ');
  stored.erase(0, stored.find_first_not_of(" \t"));
  stored.erase(stored.find_last_not_of(" \t") + 1);
  fuzz::require(ini.read(written.section, written.name) == stored, "a key reads back as it was set");
  fuzz::require(keepsOtherLines(input, contentOf(ini.path())), "setting a key keeps every other line");
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (!sameKey(keys[i], written))
      fuzz::require(ini.read(keys[i].section, keys[i].name) == before[i], "setting a key keeps the others");
  return 0;
}
