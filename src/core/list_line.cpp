#include "list_line.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "text.hpp"

namespace quarvesto {

namespace {

// One piece of a list line: a fixed caption, then a field trimmed and padded
// or cut to `width` characters; width 0 writes the field as it is.
template <class Record>
struct LinePiece {
  std::string_view caption;
  std::string Record::*field;
  std::size_t width;
};

constexpr std::size_t kWhole = 0;

using N = TSchedaNota;
constexpr std::array<LinePiece<N>, 6> kNoteLine = {{
    {"Nota n. ", &N::NumNota, 12},
    {"  Data: ", &N::Data, 10},
    {"  ", &N::Dipendente, 25},
    {"  Cel. ", &N::TelCel, 15},
    {"  Scopo: ", &N::Scopo, 34},
    {"  Tot. spese: € ", &N::ImportoTot, kWhole},
}};

using D = TSchedaDipendente;
constexpr std::array<LinePiece<D>, 5> kEmployeeLine = {{
    {"", &D::Dipendente, 26},
    {"  Cel. ", &D::Cel, 14},
    {"  Qual. ", &D::Qualifica, 24},
    {"  Rep. ", &D::Reparto, 24},
    {"  Disp. ", &D::Disponibilita, kWhole},
}};

template <class Record, std::size_t Count>
std::string buildLine(const Record& record, const std::array<LinePiece<Record>, Count>& pieces) {
  std::string line;
  for (const auto& piece : pieces) {
    line += piece.caption;
    const std::string value = text::trim(record.*(piece.field));
    line += piece.width == kWhole ? value : text::padOrCut(value, piece.width);
  }
  return line;
}

template <class Record, std::size_t Count>
std::vector<std::string Record::*> fieldsOf(const std::array<LinePiece<Record>, Count>& pieces) {
  std::vector<std::string Record::*> members;
  for (const auto& piece : pieces) members.push_back(piece.field);
  return members;
}

template <class Record, class LineOf>
std::optional<std::size_t> lastWithLine(const Archive<Record>& archive, std::string_view line, LineOf lineOf) {
  const std::string wanted = text::trim(line);
  std::optional<std::size_t> found;
  archive.forEach([&](std::size_t position, const Record& record) {
    if (text::trim(lineOf(record)) == wanted) found = position;
  });
  return found;
}

char foldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Negative, zero or positive as `a` comes before, with or after `b` in the
// employee list. UTF-8 bytes compared as unsigned values keep the order of
// the code points.
int compareEmployeeLines(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(foldCase(a[i]));
    const auto y = static_cast<unsigned char>(foldCase(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

}  // namespace

std::string noteListLine(const TSchedaNota& note) {
  return buildLine(note, kNoteLine);
}

std::string employeeListLine(const TSchedaDipendente& employee) {
  return buildLine(employee, kEmployeeLine);
}

const std::vector<std::string TSchedaNota::*>& noteListLineFields() {
  static const auto fields = fieldsOf(kNoteLine);
  return fields;
}

const std::vector<std::string TSchedaDipendente::*>& employeeListLineFields() {
  static const auto fields = fieldsOf(kEmployeeLine);
  return fields;
}

bool isOpenNote(const TSchedaNota& note) {
  return text::trim(note.DataRie).empty();
}

bool employeeLineLess(std::string_view a, std::string_view b) {
  return compareEmployeeLines(a, b) < 0;
}

void sortInEmployeeOrder(std::vector<ListEntry>& entries) {
  // The sort moves and compares small keys, not the lines: the first sixteen
  // bytes of a line, folded, decide most comparisons, and the entry's place
  // keeps equal lines in the order they came in.
  struct Key {
    std::uint64_t high;
    std::uint64_t low;
    std::size_t index;
  };
  std::vector<Key> keys;
  keys.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string& line = entries[i].line;
    const auto packed = [&](std::size_t from) {
      std::uint64_t value = 0;
      for (std::size_t k = from; k < from + 8; ++k)
        value = value << 8 | (k < line.size() ? static_cast<unsigned char>(foldCase(line[k])) : 0U);
      return value;
    };
    keys.push_back({packed(0), packed(8), i});
  }
  std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    if (a.high != b.high) return a.high < b.high;
    if (a.low != b.low) return a.low < b.low;
    const int order = compareEmployeeLines(entries[a.index].line, entries[b.index].line);
    return order != 0 ? order < 0 : a.index < b.index;
  });
  std::vector<ListEntry> sorted;
  sorted.reserve(entries.size());
  for (const Key& key : keys) sorted.push_back(std::move(entries[key.index]));
  entries = std::move(sorted);
}

std::optional<std::size_t> lastNoteWithLine(const NoteArchive& archive, std::string_view line) {
  return lastWithLine(archive, line, noteListLine);
}

std::optional<std::size_t> lastEmployeeWithLine(const EmployeeArchive& archive, std::string_view line) {
  return lastWithLine(archive, line, employeeListLine);
}

}  // namespace quarvesto
