/*
 * Checks which records a list contains and in what order, for notes and employees. The fixture
 * stores five of each, and the helpers collect what forEachListEntry and forEachInListOrder hand
 * over for a filter. Both have to give the same sequence: notes by position in the file, employees
 * by their lines.
 */
#include "core/record_list.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/search.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto {
namespace {

using testing::TempFolder;

// Dipendente and Annotazioni are built from n.NumNota because `number` has already been moved
// from.
TSchedaNota note(std::string number, std::string returned) {
  TSchedaNota n;
  n.NumNota = std::move(number);
  n.Dipendente = "Dipendente " + n.NumNota;
  n.DataRie = std::move(returned);
  // Not in the line, nor read for it.
  n.Annotazioni = "annotazione " + n.NumNota;
  return n;
}

// Note is not part of the employee line, so it shows whether a record was read whole.
TSchedaDipendente employee(std::string name, std::string department) {
  TSchedaDipendente e;
  e.Dipendente = std::move(name);
  e.Reparto = std::move(department);
  e.Note = "nota di " + e.Dipendente;
  return e;
}

// Everything the list hands over, in its order.
template <class Record, class Filter>
std::vector<ListEntry> entriesOf(const Archive<Record>& archive, const Filter& filter) {
  std::vector<ListEntry> entries;
  forEachListEntry(archive, filter, [&](ListEntry&& entry) { entries.push_back(std::move(entry)); });
  return entries;
}

// Compares each record handed over with a fresh read of the same position, so a record filled just
// far enough for its line would fail here.
template <class Record, class Filter>
std::vector<std::size_t> recordsInListOrder(const Archive<Record>& archive, const Filter& filter) {
  std::vector<std::size_t> positions;
  forEachInListOrder(archive, filter, [&](std::size_t n, const Record& record) {
    EXPECT_EQ(record, archive.read(n)) << "the whole record, position " << n;
    positions.push_back(n);
  });
  return positions;
}

std::vector<std::size_t> positionsOf(const std::vector<ListEntry>& entries) {
  std::vector<std::size_t> positions;
  for (const ListEntry& entry : entries) positions.push_back(entry.position);
  return positions;
}

class RecordList : public ::testing::Test {
 protected:
  // Runs before each test on a new fixture, so positions start again from one. Note 3 has a blank
  // return date and counts as open; employees 2 and 4 differ only in the case of their name.
  void SetUp() override {
    notes.appendAll({note("1", ""), note("2", "12/03/2024"), note("3", " "), note("4", "15/03/2024"), note("5", "")});
    employees.appendAll({employee("Verdi Anna", "Vendite"), employee("bianchi Luca", "Magazzino"),
                         employee("Rossi Mario", "Vendite"), employee("Bianchi Luca", "Magazzino"),
                         employee("Azzurri Ada", "Acquisti")});
  }
  // Members are initialised in the order of declaration, so the folder has to come before the
  // archives whose paths are made from it.
  TempFolder folder;
  NoteArchive notes{folder / "2024.nsd"};
  EmployeeArchive employees{folder / "Archivio_Dipendenti.pro"};
};

// Employees come out as 5, 2, 4, 3, 1: Azzurri, the two Bianchi in file order, Rossi, Verdi. A
// search keeps that order, so "vendite" gives 3 before 1, and it finds "Vendite" despite the
// capital.
TEST_F(RecordList, NotesStandInTheOrderOfTheFileEmployeesInTheOrderOfTheirLines) {
  struct Case {
    const char* what;
    std::vector<ListEntry> entries;
    std::vector<std::size_t> positions;
    // Tells which archive the positions belong to when the line is built again for comparison.
    bool employees;
  };
  const Case cases[] = {
      {"every note", entriesOf(notes, EveryRecord<TSchedaNota>{}), {1, 2, 3, 4, 5}, false},
      {"open notes", entriesOf(notes, OpenNotes{}), {1, 3, 5}, false},
      {"notes searched", entriesOf(notes, NoteMatcher(Criteria{{"NumNota", "4"}})), {4}, false},
      // Lines equal but for their case keep the order of the file.
      {"every employee", entriesOf(employees, EveryRecord<TSchedaDipendente>{}), {5, 2, 4, 3, 1}, true},
      {"employees searched", entriesOf(employees, EmployeeMatcher(Criteria{{"Reparto", "vendite"}})), {3, 1}, true},
      {"no employee found", entriesOf(employees, EmployeeMatcher(Criteria{{"Reparto", "Direzione"}})), {}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(positionsOf(c.entries), c.positions) << c.what;
    for (const ListEntry& entry : c.entries) {
      const std::string line =
          c.employees ? employeeListLine(employees.read(entry.position)) : noteListLine(notes.read(entry.position));
      EXPECT_EQ(entry.line, line) << c.what << ", position " << entry.position;
    }
  }
}

// The explicit positions keep the test from passing merely because both ways of listing share a
// mistake.
TEST_F(RecordList, WholeRecordsComeInTheOrderOfTheList) {
  EXPECT_EQ(recordsInListOrder(notes, OpenNotes{}), positionsOf(entriesOf(notes, OpenNotes{})));
  EXPECT_EQ(recordsInListOrder(notes, EveryRecord<TSchedaNota>{}), (std::vector<std::size_t>{1, 2, 3, 4, 5}));
  const EmployeeMatcher warehouse(Criteria{{"Reparto", "magazzino"}});
  EXPECT_EQ(recordsInListOrder(employees, warehouse), (std::vector<std::size_t>{2, 4}));
  EXPECT_EQ(recordsInListOrder(employees, EveryRecord<TSchedaDipendente>{}),
            positionsOf(entriesOf(employees, EveryRecord<TSchedaDipendente>{})));
}

}  // namespace
}  // namespace quarvesto
