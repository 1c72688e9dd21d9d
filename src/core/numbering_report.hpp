#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive_file.hpp"

namespace quarvesto {

// How the notes of one year are numbered: the numbers more than one note
// uses, the numbers missing between the smallest and the largest, and the
// notes whose number is not a whole number.
//
// A whole number is a NumNota of digits only, once trimmed. Leading zeros do
// not make another number: "007" and "7" are both note 7, so together they
// are a repeat and either fills the place of 7 in the series. The note window
// proposes plain numbers, so "007" is one typed by hand for note 7, and two
// notes numbered 7 are what this report is meant to find whatever their
// spelling; each use keeps its text, so the spelling is still shown.
struct NumberingReport {
  // A note and its number as stored, trimmed.
  struct Use {
    std::size_t position;
    std::string text;
    bool operator==(const Use&) const = default;
  };
  struct Repeat {
    std::uint64_t number;
    std::vector<Use> uses;  // in file order
    bool operator==(const Repeat&) const = default;
  };
  // The numbers from `first` to `last`, both included, that no note uses.
  struct Gap {
    std::uint64_t first;
    std::uint64_t last;
    bool operator==(const Gap&) const = default;
  };
  // A number with more digits than 64 bits hold is not taken as a whole
  // number: the note window never proposes one (its numbers fit a long long),
  // and the gaps up to it would mean nothing.
  enum class Oddity { Empty, NotDigits, TooLarge };
  struct OddNumber {
    Use use;
    Oddity oddity;
    bool operator==(const OddNumber&) const = default;
  };

  std::size_t notes = 0;
  // The smallest and the largest whole number; none without whole numbers.
  std::optional<std::uint64_t> smallest{};
  std::optional<std::uint64_t> largest{};
  std::vector<Repeat> repeats{};  // by number
  std::vector<Gap> gaps{};        // ascending
  std::vector<OddNumber> odd{};   // in file order

  bool clean() const { return repeats.empty() && gaps.empty() && odd.empty(); }
  bool operator==(const NumberingReport&) const = default;
};

// Builds the report one note at a time. It keeps each whole number with its
// position (24 bytes a note) and the text of the odd numbers only, so that an
// archive of any size is surveyed in little memory.
class NumberingSurvey {
 public:
  void add(std::size_t position, std::string_view number);
  NumberingReport report();

 private:
  struct Seen {
    std::uint64_t number;
    std::size_t position;
    std::size_t leadingZeros;  // to give back the text as stored
  };
  std::size_t notes_ = 0;
  std::vector<Seen> seen_;
  std::vector<NumberingReport::OddNumber> odd_;
};

// The report of an archive, reading only the note numbers. A missing archive
// has no notes and is not created.
NumberingReport numberingReport(const NoteArchive& archive);

}  // namespace quarvesto
