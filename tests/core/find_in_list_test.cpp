/*
 * Tests a "find next" over a list of lines that ignores the case of ASCII letters. The function
 * keeps no state: the caller passes in the selected line and the text remembered from the last
 * search, and hands both results back at the next call. A text equal to the remembered one
 * continues after the selection, and a different one starts from the first line.
 */
#include "core/find_in_list.hpp"

#include <gtest/gtest.h>

namespace quarvesto {
namespace {

const std::vector<std::string> kLines = {"Alfa uno", "Beta due", "Gamma UNO", "Delta"};

TEST(FindInList, WalksFromTheRightLine) {
  struct Case {
    std::optional<std::size_t> selected;
    std::string previous;
    std::string text;
    std::optional<std::size_t> found;
    const char* why;
  };
  const Case cases[] = {
      {std::nullopt, "", "uno", 0, "a new text tests the first line first"},
      {0, "uno", "uno", 2, "the same text goes on after the selection"},
      {2, "uno", "UNO", 0, "and wraps round from the last line"},
      {1, "", "uno", 0, "a new text starts again from the first line"},
      {3, "gamma", "uno", 0, "a changed text restarts too"},
      {0, "", "delta", 3, "a new text walks through every line"},
      {3, "delta", "delta", 3, "when only the selected line matches it stays"},
      {2, "gamma", "gamma", 2, "the start line is tested last"},
      {1, "", "zzz", 1, "nothing matches: the selection stays"},
      {std::nullopt, "", "zzz", 0, "with no selection the first line is selected"},
      {1, "", "", 1, "an empty text matches nothing"},
      {1, "", " ", 0, "a blank is sought like any other character"},
      {1, "", "delta ", 1, "the text is not trimmed"},
      {0, "", "a uno", 0, "blanks inside count"},
      {0, "a uno", "a uno", 2, "repeated with blanks inside"},
      {9, "", "delta", 3, "a selection beyond the list counts as none"},
  };
  for (const auto& c : cases) {
    const FindResult result = findInList(kLines, c.selected, c.previous, c.text);
    EXPECT_EQ(result.selected, c.found) << c.why;
  }
}

TEST(FindInList, RemembersTheLowerCasedText) {
  // The accented capital stays as it is.
  EXPECT_EQ(findInList(kLines, 0, "", "GaMMa À").remembered, "gamma À");
  EXPECT_EQ(findInList(kLines, 0, "uno", "").remembered, "");
}

TEST(FindInList, RepeatedFindCyclesThroughTheMatches) {
  std::optional<std::size_t> selected;
  std::string previous;
  std::vector<std::size_t> visited;
  for (int i = 0; i < 5; ++i) {
    const FindResult result = findInList(kLines, selected, previous, "Uno");
    selected = result.selected;
    previous = result.remembered;
    visited.push_back(*selected);
  }
  EXPECT_EQ(visited, (std::vector<std::size_t>{0, 2, 0, 2, 0}));
}

TEST(FindInList, EmptyListIsLeftToTheCaller) {
  const FindResult result = findInList({}, std::nullopt, "abc", "x");
  EXPECT_EQ(result.selected, std::nullopt);
  // The old text is kept, not replaced by "x".
  EXPECT_EQ(result.remembered, "abc");
}

}  // namespace
}  // namespace quarvesto
