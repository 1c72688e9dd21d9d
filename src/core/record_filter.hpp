#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "record.hpp"

namespace quarvesto {

// What decides which records a walk through an archive hands over: the fields
// it looks at and its verdict on a record of which only those fields are
// filled in. Both live in one type, so the list and the test cannot drift apart.
template <class Filter, class Record>
concept RecordFilter = requires(const Filter& filter, const Record& record) {
  { filter.fields() } -> std::convertible_to<std::vector<std::string Record::*>>;
  { filter.matches(record) } -> std::convertible_to<bool>;
};

// Every record, deciding on no field.
template <class Record>
struct EveryRecord {
  std::vector<std::string Record::*> fields() const { return {}; }
  bool matches(const Record&) const { return true; }
};

// The notes whose trip is not closed, decided on their return date.
struct OpenNotes {
  std::vector<std::string TSchedaNota::*> fields() const { return {&TSchedaNota::DataRie}; }
  bool matches(const TSchedaNota& note) const;
};

}  // namespace quarvesto
