#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "record.hpp"

namespace quarvesto {

// Criteria as typed, each naming the record field it is matched against.
using Criteria = std::vector<std::pair<std::string, std::string>>;

// The multi-criteria match of the search windows. A criterion is in force when
// its text, trimmed, is not empty; it holds when its text as typed, lower-cased
// (a-z only), occurs in the record's field lower-cased. A record matches when
// every criterion in force holds; with none in force every record matches.
template <class Record>
class RecordMatcher {
 public:
  // An unknown field name raises std::invalid_argument.
  explicit RecordMatcher(const Criteria& criteria);
  std::size_t inForce() const { return needles_.size(); }
  bool matches(const Record& record) const;
  // The same verdict on a record's bytes as the archive holds them, without
  // decoding it: each needle in the file's code page is looked for in the
  // field's stored bytes, trimmed as a read would trim them.
  bool matchesStored(std::span<const char> bytes) const;
  // The fields the criteria in force look at.
  std::vector<std::string Record::*> fields() const;

 private:
  std::vector<std::pair<std::string Record::*, std::string>> needles_;
  // The needles in Windows-1252 with their fields; none when a needle holds a
  // character the code page cannot, which no stored field can contain.
  struct StoredNeedle {
    const FieldSpec<Record>* field;
    std::optional<std::string> bytes;
  };
  std::vector<StoredNeedle> storedNeedles_;
};

using NoteMatcher = RecordMatcher<TSchedaNota>;
using EmployeeMatcher = RecordMatcher<TSchedaDipendente>;

}  // namespace quarvesto
