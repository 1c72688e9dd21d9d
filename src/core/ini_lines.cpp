#include "ini_lines.hpp"

#include <optional>
#include <vector>

namespace quarvesto::ini {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";

// One line: where its text starts and ends in the content, and where its line
// end (LF, CR LF, a lone CR, or none at the end) ends.
struct Line {
  std::size_t begin, end, next;
};

std::vector<Line> splitLines(std::string_view content) {
  std::vector<Line> lines;
  std::size_t begin = 0;
  while (begin < content.size()) {
    std::size_t end = content.find_first_of("\r\n", begin);
    if (end == std::string_view::npos) end = content.size();
    std::size_t next = end;
    if (next < content.size()) next += content.substr(next).starts_with("\r\n") ? 2u : 1u;
    lines.push_back({begin, end, next});
    begin = next;
  }
  return lines;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

std::string_view trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// What the reader makes of one line's text.
struct LineMeaning {
  enum Kind { kIgnored, kSection, kKey } kind = kIgnored;
  std::string_view name;       // the section's or the key's
  std::size_t valueStart = 0;  // for a key: where its value starts in the text
};

LineMeaning meaningOf(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos || text[first] == ';' || text[first] == '#') return {};
  if (text[first] == '[') {
    const std::size_t close = text.find(']', first);
    if (close == std::string_view::npos) return {};
    return {LineMeaning::kSection, trimmed(text.substr(first + 1, close - first - 1)), 0};
  }
  const std::size_t equals = text.find('=', first);
  if (equals == std::string_view::npos || equals == first) return {};
  std::size_t valueStart = text.find_first_not_of(kBlanks, equals + 1);
  if (valueStart == std::string_view::npos) valueStart = text.size();
  return {LineMeaning::kKey, trimmed(text.substr(first, equals - first)), valueStart};
}

// The lines with their meaning and the section each stands in. A line from a
// section header without its ']' to the next header is passed over, as the
// reader's filter does; the first line is read after a UTF-8 byte-order mark.
struct ReadLine {
  Line line;
  LineMeaning meaning;
  std::string_view section;
};

std::vector<ReadLine> readLines(std::string_view content) {
  std::vector<ReadLine> lines;
  bool insideBrokenSection = false;
  std::string_view section;
  for (const Line& line : splitLines(content)) {
    const std::string_view raw = content.substr(line.begin, line.end - line.begin);
    const std::size_t first = raw.find_first_not_of(kBlanks);
    if (first != std::string_view::npos && raw[first] == '[')
      insideBrokenSection = raw.find(']') == std::string_view::npos;
    LineMeaning meaning;
    if (!insideBrokenSection) {
      const bool marked = line.begin == 0 && raw.starts_with(kUtf8Mark);
      meaning = meaningOf(marked ? raw.substr(kUtf8Mark.size()) : raw);
      if (marked) meaning.valueStart += kUtf8Mark.size();
      if (meaning.kind == LineMeaning::kSection) section = meaning.name;
    }
    lines.push_back({line, meaning, section});
  }
  return lines;
}

// The line end the file already uses, LF for a file without one.
std::string_view lineEndOf(std::string_view content) {
  const std::size_t at = content.find_first_of("\r\n");
  if (at == std::string_view::npos) return "\n";
  if (content.substr(at).starts_with("\r\n")) return "\r\n";
  return content.substr(at, 1);
}

}  // namespace

bool opensWithSection(std::string_view content) {
  if (content.starts_with(kUtf8Mark)) content.remove_prefix(kUtf8Mark.size());
  for (const Line& line : splitLines(content)) {
    const std::string_view text = content.substr(line.begin, line.end - line.begin);
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos || text[first] == ';' || text[first] == '#') continue;
    return text[first] == '[';
  }
  return true;
}

std::string withValue(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value) {
  const std::vector<ReadLine> lines = readLines(content);
  const std::string_view lineEnd = lineEndOf(content);
  // The reader keeps the last of a key's lines; a section named twice is one.
  std::optional<std::size_t> keyLine, lastInSection;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ReadLine& line = lines[i];
    // A header stands in its own section.
    if (line.meaning.kind == LineMeaning::kIgnored || !sameName(line.section, section)) continue;
    lastInSection = i;
    if (line.meaning.kind == LineMeaning::kKey && sameName(line.meaning.name, key)) keyLine = i;
  }
  std::string out;
  if (keyLine) {
    const Line& line = lines[*keyLine].line;
    out.append(content.substr(0, line.begin + lines[*keyLine].meaning.valueStart));
    out.append(value);
    out.append(content.substr(line.end));
    return out;
  }
  const std::string keyLineText = std::string(key) + "=" + std::string(value) + std::string(lineEnd);
  const auto endedAt = [&](const Line& line) {
    out.append(content.substr(0, line.next));
    if (line.next == line.end) out.append(lineEnd);
  };
  if (lastInSection) {
    endedAt(lines[*lastInSection].line);
    out.append(keyLineText);
    out.append(content.substr(lines[*lastInSection].line.next));
    return out;
  }
  if (!lines.empty()) {
    endedAt(lines.back().line);
    out.append(lineEnd);
    out.append(lineEnd);
  }
  out.append("[").append(section).append("]").append(lineEnd);
  out.append(keyLineText);
  return out;
}

}  // namespace quarvesto::ini
