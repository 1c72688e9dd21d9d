/*
 * Runs the four arrow buttons through a table of archive sizes and current positions and checks
 * the kind of step and the record to show. Record 0 goes with the steps that show nothing. From an
 * unstored note, Previous and Next both lead to record 1.
 */
#include "core/record_browsing.hpp"

#include <gtest/gtest.h>

namespace quarvesto::record_browsing {
namespace {

using enum Button;
using enum Step::Kind;

struct Case {
  Button button;
  std::size_t count;
  std::size_t position;  // 0: a note not stored yet
  Step::Kind kind;
  std::size_t record;
};

const Case kCases[] = {
    {First, 0, 0, EmptyArchive, 0}, {Previous, 0, 0, EmptyArchive, 0},
    {Next, 0, 0, EmptyArchive, 0},  {Last, 0, 0, EmptyArchive, 0},
    {First, 5, 3, Show, 1},         {Previous, 5, 3, Show, 2},
    {Next, 5, 3, Show, 4},          {Last, 5, 3, Show, 5},
    {Previous, 5, 1, Stay, 0},      {Next, 5, 5, Stay, 0},
    {First, 5, 1, Show, 1},         {Last, 5, 5, Show, 5},
    {Previous, 5, 0, Show, 1},      {Next, 5, 0, Show, 1},
    {First, 5, 0, Show, 1},         {Last, 5, 0, Show, 5},
    {Previous, 1, 1, Stay, 0},      {Next, 1, 1, Stay, 0},
};

TEST(RecordBrowsing, EachArrowFromEachPlace) {
  for (const Case& c : kCases) {
    // The qualified name is needed: the new variable `step` already hides the function inside its
    // own initialiser.
    const Step step = record_browsing::step(c.button, c.count, c.position);
    const std::string where = "button " + std::to_string(static_cast<int>(c.button)) + ", count " +
                              std::to_string(c.count) + ", position " + std::to_string(c.position);
    EXPECT_EQ(step.kind, c.kind) << where;
    EXPECT_EQ(step.record, c.record) << where;
  }
}

}  // namespace
}  // namespace quarvesto::record_browsing
