/*
 * Feeds note numbers to a NumberingSurvey and compares the whole report: count, bounds, repeats,
 * gaps and numbers that cannot be read. A table covers the survey alone, and a last test runs
 * numberingReport over an archive on disk. PrintTo stands outside the unnamed namespace because
 * Google Test finds it by argument-dependent lookup, through the namespace of the report.
 */
#include "core/numbering_report.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "support/temp_folder.hpp"

namespace quarvesto {

// Failures show the report, not its bytes.
void PrintTo(const NumberingReport& r, std::ostream* os) {
  *os << r.notes << " notes";
  // The two bounds are set together or not at all, so testing smallest is enough to read largest.
  if (r.smallest) *os << ", " << *r.smallest << ".." << *r.largest;
  for (const auto& repeat : r.repeats) {
    *os << "; repeat " << repeat.number << ':';
    for (const auto& use : repeat.uses) *os << ' ' << use.position << '"' << use.text << '"';
  }
  for (const auto& gap : r.gaps) *os << "; gap " << gap.first << '-' << gap.last;
  for (const auto& odd : r.odd)
    *os << "; odd " << static_cast<int>(odd.oddity) << ' ' << odd.use.position << '"' << odd.use.text << '"';
}

namespace {

using Oddity = NumberingReport::Oddity;
constexpr std::uint64_t kMax = UINT64_MAX;

// Members that a designated initialiser leaves out of `expected` keep their defaults and are
// compared too, so a row also states what must be absent.
struct Case {
  std::string name;
  std::vector<std::string> numbers;  // NumNota of notes 1, 2, ...
  NumberingReport expected;
};

// Gaps lie between the smallest and the largest number, so a lone 4 reports no gap 1-3. Odd
// numbers count as notes but do not move the bounds. Repeats come by number, not by first use: 0
// stands before 7. In the last row 0, kMax - 1 and kMax are present, which leaves 1 to kMax - 2
// missing; leading zeros do not make a number too large.
const Case kCases[] = {
    {"no notes", {}, {}},
    {"a regular series in any order", {"3", "1", "2"}, {.notes = 3, .smallest = 1, .largest = 3}},
    {"repeats and gaps",
     {"1", "2", " 2 ", "10", "5", "5", "5"},
     {.notes = 7,
      .smallest = 1,
      .largest = 10,
      .repeats = {{2, {{2, "2"}, {3, "2"}}}, {5, {{5, "5"}, {6, "5"}, {7, "5"}}}},
      .gaps = {{3, 4}, {6, 9}}}},
    {"leading zeros are the same number, shown as stored",
     {"7", "007", "8", "000", "0"},
     {.notes = 5,
      .smallest = 0,
      .largest = 8,
      .repeats = {{0, {{4, "000"}, {5, "0"}}}, {7, {{1, "7"}, {2, "007"}}}},
      .gaps = {{1, 6}}}},
    {"one range for many missing numbers",
     {"1", "100000"},
     {.notes = 2, .smallest = 1, .largest = 100000, .gaps = {{2, 99999}}}},
    {"numbers that are not whole, apart in file order",
     {"", "12 bis", "  ", "-3", "+4", "1.5", "1,5", "٣", "4"},
     {.notes = 9,
      .smallest = 4,
      .largest = 4,
      .odd = {{{1, ""}, Oddity::Empty},
              {{2, "12 bis"}, Oddity::NotDigits},
              {{3, ""}, Oddity::Empty},
              {{4, "-3"}, Oddity::NotDigits},
              {{5, "+4"}, Oddity::NotDigits},
              {{6, "1.5"}, Oddity::NotDigits},
              {{7, "1,5"}, Oddity::NotDigits},
              {{8, "٣"}, Oddity::NotDigits}}}},
    {"the ends of 64 bits, and past them",
     {"18446744073709551615", "18446744073709551615", "0", "18446744073709551616", "99999999999999999999",
      "000018446744073709551614"},
     {.notes = 6,
      .smallest = 0,
      .largest = kMax,
      .repeats = {{kMax, {{1, "18446744073709551615"}, {2, "18446744073709551615"}}}},
      .gaps = {{1, kMax - 2}},
      .odd = {{{4, "18446744073709551616"}, Oddity::TooLarge}, {{5, "99999999999999999999"}, Oddity::TooLarge}}}},
};

TEST(NumberingReport, Cases) {
  for (const auto& c : kCases) {
    NumberingSurvey survey;
    // Positions count from one, hence i + 1.
    for (std::size_t i = 0; i < c.numbers.size(); ++i) survey.add(i + 1, c.numbers[i]);
    const NumberingReport report = survey.report();
    EXPECT_EQ(report, c.expected) << c.name;
    EXPECT_EQ(report.clean(), c.expected.repeats.empty() && c.expected.gaps.empty() && c.expected.odd.empty());
  }
}

// The missing archive has to be examined before appendAll creates it. Afterwards 1, 4, 1, x give a
// repeat at positions 1 and 3, the gap 2-3 and one odd number.
TEST(NumberingReport, ReadsTheArchiveAndDoesNotCreateAMissingOne) {
  testing::TempFolder folder;
  const NoteArchive archive(folder / "2024.nsd");
  EXPECT_EQ(numberingReport(archive), NumberingReport{});
  EXPECT_FALSE(std::filesystem::exists(archive.path()));

  std::vector<TSchedaNota> notes(4);
  const char* numbers[] = {"1", "4", "1", "x"};
  for (std::size_t i = 0; i < notes.size(); ++i) notes[i].NumNota = numbers[i];
  archive.appendAll(notes);
  const NumberingReport expected{.notes = 4,
                                 .smallest = 1,
                                 .largest = 4,
                                 .repeats = {{1, {{1, "1"}, {3, "1"}}}},
                                 .gaps = {{2, 3}},
                                 .odd = {{{4, "x"}, Oddity::NotDigits}}};
  EXPECT_EQ(numberingReport(archive), expected);
}

}  // namespace
}  // namespace quarvesto
