#include "search.hpp"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "text.hpp"

namespace quarvesto {

template <class Record>
RecordMatcher<Record>::RecordMatcher(const Criteria& criteria) {
  for (const auto& [fieldName, typed] : criteria) {
    const FieldSpec<Record>* field = findField<Record>(fieldName);
    if (field == nullptr) throw std::invalid_argument("unknown record field: " + fieldName);
    // A criterion of blanks only is not in force and takes no part in the match.
    if (text::trim(typed).empty()) continue;
    needles_.emplace_back(field->member, text::lower(typed));
    storedNeedles_.push_back({field, text::toCp1252Exactly(needles_.back().second)});
  }
}

namespace {

char foldCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The needle is lower-case already; the field is folded while it is searched.
// Only where the needle's first character stands, in either case, is the rest
// compared: most of a field is passed over one byte at a time.
bool containsFolded(std::string_view field, std::string_view needle) {
  if (needle.empty()) return true;
  if (field.size() < needle.size()) return false;
  const char first = needle.front();
  const char firstUpper = first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
  const std::string_view rest = needle.substr(1);
  const std::size_t lastStart = field.size() - needle.size();
  for (std::size_t i = 0; i <= lastStart; ++i) {
    if (field[i] != first && field[i] != firstUpper) continue;
    if (std::equal(rest.begin(), rest.end(), field.begin() + static_cast<std::ptrdiff_t>(i + 1),
                   [](char wanted, char stored) { return foldCase(stored) == wanted; }))
      return true;
  }
  return false;
}

}  // namespace

template <class Record>
bool RecordMatcher<Record>::matches(const Record& record) const {
  for (const auto& [member, needle] : needles_)
    if (!containsFolded(record.*member, needle)) return false;
  return true;
}

template <class Record>
bool RecordMatcher<Record>::matchesStored(std::span<const char> bytes) const {
  for (const auto& [field, needle] : storedNeedles_) {
    if (!needle) return false;
    const char* stored = bytes.data() + field->offset;
    std::string_view value(stored + 1, std::min<std::size_t>(static_cast<unsigned char>(stored[0]), field->capacity));
    while (!value.empty() && static_cast<unsigned char>(value.front()) <= 0x20) value.remove_prefix(1);
    while (!value.empty() && static_cast<unsigned char>(value.back()) <= 0x20) value.remove_suffix(1);
    if (!containsFolded(value, *needle)) return false;
  }
  return true;
}

template <class Record>
std::vector<std::string Record::*> RecordMatcher<Record>::fields() const {
  std::vector<std::string Record::*> members;
  for (const auto& needle : needles_) members.push_back(needle.first);
  return members;
}

template class RecordMatcher<TSchedaNota>;
template class RecordMatcher<TSchedaDipendente>;

}  // namespace quarvesto
