/*
 * Checks the one-line texts that stand for notes and employees in a list, the order of employee
 * lines, and the way back from a line to its record. The helpers note() and employee() build
 * records for noteListLine and employeeListLine, whose results are compared as whole strings. The
 * lookup tests append records to an archive in a temporary folder and search it with a line made
 * from a record in memory, so building and finding have to agree on widths, cuts and trimming.
 * Positions in an archive count from one.
 */
#include "core/list_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/text.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto {
namespace {

using testing::TempFolder;

// Sets the six fields that noteListLine shows. The others keep their defaults, DataRie among them,
// so a note built here counts as open until a test gives it a return date.
TSchedaNota note(std::string num, std::string data, std::string dipendente, std::string cel, std::string scopo,
                 std::string tot) {
  TSchedaNota n;
  n.NumNota = std::move(num);
  n.Data = std::move(data);
  n.Dipendente = std::move(dipendente);
  n.TelCel = std::move(cel);
  n.Scopo = std::move(scopo);
  n.ImportoTot = std::move(tot);
  return n;
}

// The parameters follow the order of the pieces in the line. They are all strings, so two swapped
// arguments would still compile.
TSchedaDipendente employee(std::string name, std::string cel, std::string qualifica, std::string reparto,
                           std::string disponibilita) {
  TSchedaDipendente e;
  e.Dipendente = std::move(name);
  e.Cel = std::move(cel);
  e.Qualifica = std::move(qualifica);
  e.Reparto = std::move(reparto);
  e.Disponibilita = std::move(disponibilita);
  return e;
}

// Label, field width and the two blanks after it give each piece a fixed start: 8+12+2 for the
// number, 6+10+2 for the date, 25+2 for the name, 5+15+2 for the phone, 7+34+2 for the purpose and
// 14 for the label of the total, 146 characters in all. Widths count characters, not bytes: "€1"
// takes four bytes, yet gets ten blanks to reach twelve.
TEST(NoteListLine, PiecesWidthsAndCuts) {
  struct Case {
    TSchedaNota note;
    std::string line;
  };
  const Case cases[] = {
      {note("12", "05/03/2024", "Rossi Mario", "333 1234567", "Visita cliente", "120,50"),
       "Nota n. 12            Data: 05/03/2024  Rossi Mario                Cel. 333 1234567      "
       "Scopo: Visita cliente                      Tot. spese: € 120,50"},
      // Fields are trimmed first; long ones keep their first characters.
      {note(" 123456789012345 ", "\t05/03/2024 ", "Bianchi Giovanni Battista Maria", "+39 333 1234567 890",
            "Riunione annuale con il cliente di Milano", "  7,00  "),
       "Nota n. 123456789012  Data: 05/03/2024  Bianchi Giovanni Battista  Cel. +39 333 1234567  "
       "Scopo: Riunione annuale con il cliente di  Tot. spese: € 7,00"},
      // The euro sign and accented letters are one character each.
      {note("€1", "", "Niccolò Forlì", "", "Spese €€€", ""),
       "Nota n. €1            Data:             Niccolò Forlì              Cel.                  "
       "Scopo: Spese €€€                           Tot. spese: € "},
  };
  for (const auto& c : cases) {
    const std::string line = noteListLine(c.note);
    EXPECT_EQ(line, c.line);
    // The total always begins at character 147.
    EXPECT_EQ(text::left(line, 146), text::left(c.line, 146));
    // substr counts bytes while 146 counts characters. The euro sign takes three bytes in UTF-8,
    // so the byte size of the prefix has to be the start; 146 itself would fall inside the label.
    EXPECT_EQ(line.substr(text::left(line, 146).size()), text::trim(c.note.ImportoTot));
    EXPECT_TRUE(text::left(line, 146).ends_with("Tot. spese: € "));
  }
}

// The total is the last piece, so no later column depends on its width and it may run on.
TEST(NoteListLine, TotalIsNeverCut) {
  const std::string line = noteListLine(note("1", "", "", "", "", "12345678901234567890"));
  EXPECT_EQ(text::length(line), 146u + 20u);
  EXPECT_TRUE(line.ends_with("€ 12345678901234567890"));
}

// The name with its blanks fills 28 characters. The phone keeps 14 characters, so "+39 333 1234567
// 8" loses its last three, and Qualifica and Reparto keep 24 each. Disponibilita comes last and is
// not cut, which the 120 x's show.
TEST(EmployeeListLine, PiecesWidthsAndCuts) {
  const std::string longAvailability(120, 'x');
  struct Case {
    TSchedaDipendente employee;
    std::string line;
  };
  const Case cases[] = {
      {employee("Rossi Mario", "333 1234567", "Impiegato", "Amministrazione", "Trasferte brevi"),
       "Rossi Mario                 Cel. 333 1234567     Qual. Impiegato                 "
       "Rep. Amministrazione           Disp. Trasferte brevi"},
      {employee("Bianchi Giovanni Battista Maria", "+39 333 1234567 8", "Responsabile di produzione senior",
                "Logistica e magazzino centrale", longAvailability),
       "Bianchi Giovanni Battista   Cel. +39 333 123456  Qual. Responsabile di produzio  "
       "Rep. Logistica e magazzino ce  Disp. " +
           longAvailability},
      {employee(" Niccolò ", "\t", "", "Qualità", "  "),
       "Niccolò                     Cel.                 Qual.                           "
       "Rep. Qualità                   Disp. "},
  };
  for (const auto& c : cases) EXPECT_EQ(employeeListLine(c.employee), c.line);
}

// Blanks, tabs and line ends count as no return date. Other text closes the note even when it is
// not a date, as "x" does.
TEST(OpenNote, ReturnDateEmptyAfterTrimming) {
  struct Case {
    std::string dataRie;
    bool open;
  };
  const Case cases[] = {{"", true}, {"   ", true}, {"\t\r\n", true}, {"07/03/2024", false}, {" x ", false}};
  for (const auto& c : cases) {
    TSchedaNota n;
    n.DataRie = c.dataRie;
    EXPECT_EQ(isOpenNote(n), c.open) << '"' << c.dataRie << '"';
  }
}

// Letters compare in their lower-case form: '_' (5F) comes before 'a' (61), though its code is
// above that of 'A' (41). À lies past z, so "Zeta" comes before "Àlfa", and è (E8) comes before é
// (E9). A line comes before a longer one that begins with it. "ABC" and "abc" are less in neither
// direction, which makes them equal for the sort.
TEST(EmployeeOrder, LettersWithoutCaseOtherCharactersByCode) {
  struct Case {
    std::string a;
    std::string b;
    bool less;
  };
  const Case cases[] = {
      {"abc", "ABD", true},    {"ABD", "abc", false},   {"ABC", "abc", false}, {"abc", "ABC", false},
      {"Zeta", "alfa", false}, {"alfa", "Zeta", true},  {"_x", "ax", true},    {"Ax", "_x", false},
      {"Zeta", "Àlfa", true},  {"Àlfa", "Zeta", false}, {"ab", "abc", true},   {"abc", "ab", false},
      {"a b", "ab", true},     {"é", "è", false},       {"è", "é", true},      {"", "a", true},
  };
  for (const auto& c : cases) EXPECT_EQ(employeeLineLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

// The sort has to be stable: Bianchi 2 stays ahead of bianchi 5, and rossi 3 ahead of Rossi 6. The
// positions tell such lines apart.
TEST(EmployeeOrder, SortingKeepsTheFileOrderOfEqualLines) {
  std::vector<ListEntry> entries = {{"verdi", 1}, {"Bianchi", 2}, {"rossi", 3}, {"Àlfa", 4}, {"bianchi", 5},
                                    {"Rossi", 6}, {"_x", 7},      {"[y", 8},    {"Zorro", 9}};
  sortInEmployeeOrder(entries);
  EXPECT_EQ(entries, (std::vector<ListEntry>{{"[y", 8},
                                             {"_x", 7},
                                             {"Bianchi", 2},
                                             {"bianchi", 5},
                                             {"rossi", 3},
                                             {"Rossi", 6},
                                             {"verdi", 1},
                                             {"Zorro", 9},
                                             {"Àlfa", 4}}));
}

// The lines that begin with Rossi agree, but for case, in their first sixteen characters, so a
// comparison that stopped there would leave them as 1, 2, 3, 4, 5, 8. Later characters give 5, 3,
// 2, 1, 4, 8: shorter lines first, then A before b, and the three equal lines by position.
TEST(EmployeeOrder, LongLinesAreOrderedPastTheirFirstSixteenCharacters) {
  std::vector<ListEntry> entries = {{"Rossi Mario Giuseppe b", 1},
                                    {"rossi mario giuseppe A", 2},
                                    {"Rossi Mario Giuseppe", 3},
                                    {"Rossi Mario Giuseppe b", 4},
                                    {"Rossi Mario Giusepp", 5},
                                    {"abcdefgh", 6},
                                    {"ABCDEFGHI", 7},
                                    {"rossi mario giuseppe b", 8}};
  sortInEmployeeOrder(entries);
  EXPECT_EQ(entries, (std::vector<ListEntry>{{"abcdefgh", 6},
                                             {"ABCDEFGHI", 7},
                                             {"Rossi Mario Giusepp", 5},
                                             {"Rossi Mario Giuseppe", 3},
                                             {"rossi mario giuseppe A", 2},
                                             {"Rossi Mario Giuseppe b", 1},
                                             {"Rossi Mario Giuseppe b", 4},
                                             {"rossi mario giuseppe b", 8}}));
}

// A line does not identify one record: `same` and `closed` give the same text at positions 1 and
// 3, and the later position is returned.
TEST(LineToRecord, LastEqualNoteInTheFileWins) {
  TempFolder folder;
  NoteArchive archive(folder / "2024.nsd");
  const TSchedaNota same = note("1", "05/03/2024", "Rossi Mario", "333", "Visita", "10,00");
  TSchedaNota closed = same;
  closed.DataRie = "07/03/2024";  // not in the line: the same line as `same`
  const TSchedaNota longPurpose = note("2", "06/03/2024", "Verdi Anna", "", std::string(60, 'p'), "");
  const TSchedaNota other = note("3", "06/03/2024", "Bianchi Luca", "", "Fiera", "5,00");
  archive.append(same);
  archive.append(other);
  archive.append(closed);
  archive.append(longPurpose);

  struct Case {
    std::string line;
    std::optional<std::size_t> position;
  };
  // Blanks around the sought line do not matter, so a line with an empty total is found with or
  // without its final blank. The sixty p's are cut to 34 in the line, and the stored record has to
  // be cut alike to match.
  const Case cases[] = {
      {noteListLine(same), 3},
      {"  " + noteListLine(other) + "  ", 2},
      {noteListLine(longPurpose), 4},  // empty total: the line ends in a blank
      {text::trim(noteListLine(longPurpose)), 4},
      {text::lower(noteListLine(other)), std::nullopt},  // case counts
      {noteListLine(note("9", "", "", "", "", "")), std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(lastNoteWithLine(archive, c.line), c.position) << c.line;
}

// The twins differ in Email, which the line does not carry. Their name of 31 characters is also
// cut in the line, so the search cannot rely on the full name.
TEST(LineToRecord, LastEqualEmployeeInTheFileWins) {
  TempFolder folder;
  EmployeeArchive archive(folder / "Archivio_Dipendenti.pro");
  const TSchedaDipendente first = employee("Rossi Mario Alessandro Giuseppe", "333", "Tecnico", "R&D", "Sì");
  TSchedaDipendente twin = first;
  twin.Email = "altro@example.com";
  archive.append(first);
  archive.append(employee("Bianchi Luca", "", "", "", ""));
  archive.append(twin);

  EXPECT_EQ(lastEmployeeWithLine(archive, employeeListLine(first)), 3u);
  EXPECT_EQ(lastEmployeeWithLine(archive, employeeListLine(employee("Bianchi Luca", "", "", "", ""))), 2u);
  // The name alone finds nothing, because the line is compared whole, with its labels and padding.
  EXPECT_EQ(lastEmployeeWithLine(archive, "Bianchi Luca"), std::nullopt);
}

// Nothing is appended before the search, so the file does not exist; the answer is the same as for
// a line that is not found.
TEST(LineToRecord, MissingArchiveHasNoRecord) {
  TempFolder folder;
  NoteArchive archive(folder / "2030.nsd");
  EXPECT_EQ(lastNoteWithLine(archive, noteListLine(TSchedaNota{})), std::nullopt);
}

}  // namespace
}  // namespace quarvesto
