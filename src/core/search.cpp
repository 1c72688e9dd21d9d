#include "search.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// Sixteen bytes of a field, compared all at once.
using Block = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t kBlockBytes = sizeof(Block);

Block load(const char* bytes) {
  Block block;
  std::memcpy(&block, bytes, kBlockBytes);
  return block;
}

// The sixteen lanes of `bytes` that hold `wanted` (a lower-case letter in
// either case): setting the case bit turns 'A'..'Z' into 'a'..'z' and leaves
// no other byte equal to a lower-case letter.
Block equalFolded(Block bytes, char wanted) {
  const auto byte = static_cast<unsigned char>(wanted);
  const unsigned char caseBit = wanted >= 'a' && wanted <= 'z' ? 0x20 : 0;
  return (bytes | caseBit) == byte;
}

bool anyLane(Block lanes) {
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

// The needle is lower-case already; the field is folded while it is searched.
// Sixteen starting places are tested at a time for the needle's first and
// last character, and only where both stand is the whole needle compared.
bool containsFolded(std::string_view field, std::string_view needle) {
  if (needle.empty()) return true;
  if (field.size() < needle.size()) return false;
  const std::size_t starts = field.size() - needle.size() + 1;
  const std::size_t last = needle.size() - 1;
  const auto matchesAt = [&](std::size_t start) {
    return std::equal(needle.begin(), needle.end(), field.begin() + static_cast<std::ptrdiff_t>(start),
                      [](char wanted, char stored) { return foldCase(stored) == wanted; });
  };
  std::size_t start = 0;
  for (; start + kBlockBytes <= starts; start += kBlockBytes) {
    const Block candidates = equalFolded(load(field.data() + start), needle.front()) &
                             equalFolded(load(field.data() + start + last), needle.back());
    if (!anyLane(candidates)) continue;
    for (std::size_t k = 0; k < kBlockBytes; ++k)
      if (candidates[k] != 0 && matchesAt(start + k)) return true;
  }
  for (; start < starts; ++start)
    if (matchesAt(start)) return true;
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
