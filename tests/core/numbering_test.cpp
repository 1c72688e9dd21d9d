/*
 * Checks how the first number of a series is read and how the next one is proposed. normaliseStart
 * turns typed text into a usable number, parseStart reads a stored one strictly and may refuse it,
 * and proposedNumber adds a count to the start.
 */
#include "core/numbering.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace quarvesto::numbering {
namespace {

// Text without a number falls back to "1". A decimal comma is rounded with halves going up, so
// "4,5" gives "5" and "4,4" gives "4".
TEST(Numbering, StartFieldOnLeaving) {
  struct Case {
    std::string typed;
    std::string shown;
  };
  const Case cases[] = {
      {"", "1"},    {"   ", "1"}, {"00042", "42"}, {"0", "0"},      {"42", "42"}, {"99999", "99999"}, {"abc", "1"},
      {"1.5", "1"}, {"4,5", "5"}, {"4,4", "4"},    {"1e3", "1000"}, {" 7 ", "7"}, {"-0,7", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(normaliseStart(c.typed), c.shown) << '"' << c.typed << '"';
}

// Blank text means 1, but "4,5" and "1e3", which normaliseStart accepts, are refused here. One
// sign is allowed, and the value must fit a long long.
TEST(Numbering, StoredStartAsNewReadsIt) {
  struct Case {
    std::string stored;
    std::optional<long long> start;
  };
  const Case cases[] = {
      {"", 1},
      {"  ", 1},
      {"100", 100},
      {" 7 ", 7},
      {"00042", 42},
      {"0", 0},
      {"+5", 5},
      {"-3", -3},
      {"-9223372036854775808", std::numeric_limits<long long>::min()},
      {"9223372036854775808", std::nullopt},
      {"4,5", std::nullopt},
      {"1e3", std::nullopt},
      {"1 2", std::nullopt},
      {"abc", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"+-1", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseStart(c.stored), c.start) << '"' << c.stored << '"';
}

// The largest long long plus one still comes out right, so the sum must not be formed in that
// type.
TEST(Numbering, ProposedNumberIsStartPlusCount) {
  struct Case {
    long long start;
    std::size_t count;
    std::string number;
  };
  const Case cases[] = {
      {1, 0, "1"},
      {1, 2, "3"},
      {100, 3, "103"},
      {0, 0, "0"},
      {-5, 3, "-2"},
      {-5, 5, "0"},
      {-5, 7, "2"},
      {std::numeric_limits<long long>::max(), 1, "9223372036854775808"},
      {std::numeric_limits<long long>::min(), 0, "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(proposedNumber(c.start, c.count), c.number) << c.start << " + " << c.count;
}

}  // namespace
}  // namespace quarvesto::numbering
