/*
 * Splits note numbers into whole and odd ones as they arrive, then finds repeats and gaps in one
 * pass over the sorted whole numbers. numberingReport feeds a NumberingSurvey from the archive;
 * add classifies one number at a time, and report, called after the last add, builds the result.
 * Numbers are compared with each other only in report, so they may arrive in any numeric order.
 */
#include "numbering_report.hpp"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "record_filter.hpp"
#include "text.hpp"

namespace quarvesto {

void NumberingSurvey::add(std::size_t position, std::string_view number) {
  ++notes_;
  std::string trimmed = text::trim(number);
  using Oddity = NumberingReport::Oddity;
  // Moves the trimmed text away, so add must return straight after calling it.
  const auto odd = [&](Oddity oddity) { odd_.push_back({{position, std::move(trimmed)}, oddity}); };
  if (trimmed.empty()) return odd(Oddity::Empty);
  if (trimmed.find_first_not_of("0123456789") != std::string::npos) return odd(Oddity::NotDigits);
  // "000" is 0: its last zero is the number, the others lead.
  const std::size_t leadingZeros = std::min(trimmed.find_first_not_of('0'), trimmed.size() - 1);
  std::uint64_t value = 0;
  const char* end = trimmed.data() + trimmed.size();
  if (std::from_chars(trimmed.data() + leadingZeros, end, value).ec != std::errc()) return odd(Oddity::TooLarge);
  // "007" is kept as 7 with two leading zeros, enough to rebuild its text.
  seen_.push_back({value, position, leadingZeros});
}

NumberingReport NumberingSurvey::report() {
  NumberingReport report;
  report.notes = notes_;
  report.odd = odd_;
  // Sorted where they are: no second copy of the numbers.
  std::vector<Seen>& sorted = seen_;
  // Equal numbers end up side by side and, through the position, in file order.
  std::sort(sorted.begin(), sorted.end(), [](const Seen& a, const Seen& b) {
    return std::tie(a.number, a.position) < std::tie(b.number, b.position);
  });
  if (!sorted.empty()) {
    report.smallest = sorted.front().number;
    report.largest = sorted.back().number;
  }
  // Each turn handles one run of equal numbers: with 3, 3, 7 the first run yields a repeat of 3
  // and the gap from 4 to 6.
  for (std::size_t first = 0; first < sorted.size();) {
    const std::uint64_t number = sorted[first].number;
    std::size_t next = first;
    while (next < sorted.size() && sorted[next].number == number) ++next;
    if (next - first > 1) {
      NumberingReport::Repeat repeat{number, {}};
      for (std::size_t i = first; i < next; ++i)
        repeat.uses.push_back({sorted[i].position, std::string(sorted[i].leadingZeros, '0') + std::to_string(number)});
      report.repeats.push_back(std::move(repeat));
    }
    // A larger number follows, so number + 1 cannot overflow.
    if (next < sorted.size() && sorted[next].number > number + 1)
      report.gaps.push_back({number + 1, sorted[next].number - 1});
    first = next;
  }
  return report;
}

NumberingReport numberingReport(const NoteArchive& archive) {
  NumberingSurvey survey;
  if (!isMissing(archive.path())) {
    archive.forEachWhere(EveryRecord<TSchedaNota>{}, {&TSchedaNota::NumNota},
                         [&](std::size_t position, const TSchedaNota& note) { survey.add(position, note.NumNota); });
  }
  return survey.report();
}

}  // namespace quarvesto
