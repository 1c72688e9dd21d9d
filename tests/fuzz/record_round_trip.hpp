#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/record.hpp"
#include "fuzz_support.hpp"

namespace quarvesto::fuzz {

// The bytes of a field as a load and store give them back: the length byte
// capped at the capacity, then the text without the bytes up to 0x20 at its ends.
inline std::string_view canonicalText(const char* field, std::size_t capacity) {
  std::string_view text(field + 1, std::min<std::size_t>(static_cast<unsigned char>(field[0]), capacity));
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20) text.remove_suffix(1);
  return text;
}

// Any bytes read as a record (short inputs padded with zeros) and written back
// keep each field's text byte for byte, and the written record reads back as
// the same record.
template <class Record>
void checkRecordRoundTrip(const std::uint8_t* data, std::size_t size) {
  std::vector<char> bytes(Record::kSize, '\0');
  std::memcpy(bytes.data(), data, std::min(size, Record::kSize));

  const Record record = decodeRecord<Record>(bytes);
  const std::vector<char> written = encodeRecord(record);
  require(written.size() == Record::kSize, "an encoded record has the record size");
  for (const auto& f : Record::kFields) {
    const std::string_view expected = canonicalText(bytes.data() + f.offset, f.capacity);
    const char* field = written.data() + f.offset;
    require(static_cast<unsigned char>(field[0]) == expected.size(), "a written length byte is the text's length");
    require(std::string_view(field + 1, expected.size()) == expected, "a field's text survives decode and encode");
    require(std::all_of(field + 1 + expected.size(), field + 1 + f.capacity, [](char c) { return c == '\0'; }),
            "a field is zero after its text");
  }
  require(decodeRecord<Record>(written) == record, "a written record reads back as itself");
}

}  // namespace quarvesto::fuzz
