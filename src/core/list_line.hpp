#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive_file.hpp"
#include "record.hpp"

namespace quarvesto {

// The line of a note in the note search and the open-notes summary.
std::string noteListLine(const TSchedaNota& note);
// The line of an employee in the employee search.
std::string employeeListLine(const TSchedaDipendente& employee);
// The fields each line is built from.
const std::vector<std::string TSchedaNota::*>& noteListLineFields();
const std::vector<std::string TSchedaDipendente::*>& employeeListLineFields();
// A note whose return date is empty after trimming: its trip is not closed.
bool isOpenNote(const TSchedaNota& note);
// The order of the employee list: a-z compared without case, every other
// character by its code.
bool employeeLineLess(std::string_view a, std::string_view b);

// A line of a list with the position of its record in the archive.
struct ListEntry {
  std::string line;
  std::size_t position;
  bool operator==(const ListEntry&) const = default;
};
// Puts the entries in the order of the employee list; equal lines keep the
// order they came in (the order of the file).
void sortInEmployeeOrder(std::vector<ListEntry>& entries);

// The record behind a chosen line: every record's line is rebuilt and compared,
// trimmed, with the line; the last equal record in the file wins.
std::optional<std::size_t> lastNoteWithLine(const NoteArchive& archive, std::string_view line);
std::optional<std::size_t> lastEmployeeWithLine(const EmployeeArchive& archive, std::string_view line);

}  // namespace quarvesto
