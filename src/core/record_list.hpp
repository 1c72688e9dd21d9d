#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "archive_file.hpp"
#include "list_line.hpp"
#include "record.hpp"
#include "record_filter.hpp"

// The list of an archive, as the search windows, the open-notes summary and
// the command line show it: a line for each record a filter selects, in the
// order of the list.
namespace quarvesto {

// What the list of each archive is made of: the line of a record, the fields
// the line is built from, and the order of the lines.
template <class Record>
struct ListOf;

template <>
struct ListOf<TSchedaNota> {
  // The note lists keep the order of the file.
  static constexpr bool kSorted = false;
  static std::string line(const TSchedaNota& note) { return noteListLine(note); }
  static const std::vector<std::string TSchedaNota::*>& lineFields() { return noteListLineFields(); }
};

template <>
struct ListOf<TSchedaDipendente> {
  // The employee list stands in the order of its lines.
  static constexpr bool kSorted = true;
  static std::string line(const TSchedaDipendente& employee) { return employeeListLine(employee); }
  static const std::vector<std::string TSchedaDipendente::*>& lineFields() { return employeeListLineFields(); }
};

// Hands `take` the entry of each record `filter` selects, in the order of the
// list: a list in the order of the file as the records are read, a sorted one
// once every line is in. Only the fields of the lines are decoded. Raises
// IoError as the archive's reads do; a list in the order of the file has
// handed over the entries read before the failure.
template <class Record, RecordFilter<Record> Filter>
void forEachListEntry(const Archive<Record>& archive, const Filter& filter,
                      const std::function<void(ListEntry&&)>& take) {
  using List = ListOf<Record>;
  if constexpr (List::kSorted) {
    std::vector<ListEntry> held;
    archive.forEachWhere(filter, List::lineFields(), [&](std::size_t n, const Record& record) {
      held.push_back({List::line(record), n});
    });
    sortInEmployeeOrder(held);
    for (ListEntry& entry : held) take(std::move(entry));
  } else {
    archive.forEachWhere(filter, List::lineFields(), [&](std::size_t n, const Record& record) {
      take({List::line(record), n});
    });
  }
}

// Every record `filter` selects, whole, in the order of its list. A sorted
// list holds only the positions of its records, which are read again in that
// order.
template <class Record, RecordFilter<Record> Filter>
void forEachInListOrder(const Archive<Record>& archive, const Filter& filter,
                        const std::function<void(std::size_t, const std::type_identity_t<Record>&)>& visit) {
  if constexpr (ListOf<Record>::kSorted) {
    std::vector<std::size_t> positions;
    forEachListEntry(archive, filter, [&](ListEntry&& entry) { positions.push_back(entry.position); });
    archive.forEachAt(positions, visit);
  } else {
    archive.forEachWhere(filter, {}, visit);
  }
}

}  // namespace quarvesto
