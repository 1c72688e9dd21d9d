/*
 * Checks that Year::parse takes exactly four ASCII digits, and that a folder names a year's note
 * archive after it.
 */
#include "core/year.hpp"

#include <gtest/gtest.h>

#include "core/program_folder.hpp"

namespace quarvesto {
namespace {

TEST(Year, OnlyExactlyFourAsciiDigits) {
  struct Case {
    std::string_view text;
    bool valid;
  };
  // The full-width digits are four characters but more than four bytes. The last text needs its
  // explicit length 4 to keep the NUL inside, and is split because "\04" would be one octal
  // escape.
  const Case cases[] = {
      {"2024", true},
      {"0000", true},
      {"24", false},
      {"20245", false},
      {"2o24", false},
      {" 2024", false},
      {"2024 ", false},
      {"", false},
      {"-202", false},
      {"２０２４", false},
      {"20.4", false},
      {"+202", false},
      {"2024\n", false},
      {std::string_view("20\0"
                        "4",
                        4),
       false},
  };
  for (const auto& c : cases) {
    const auto year = Year::parse(c.text);
    EXPECT_EQ(year.has_value(), c.valid) << c.text;
    if (year) {
      EXPECT_EQ(year->text(), c.text);
    }
  }
}

TEST(Year, NamesTheNoteArchiveOfThatYear) {
  const ProgramFolder folder("/programma");
  EXPECT_EQ(folder.noteArchive(*Year::parse("2031")), std::filesystem::path("/programma/2031.nsd"));
  EXPECT_EQ(folder.noteArchive("1999"), std::filesystem::path("/programma/1999.nsd"));
}

}  // namespace
}  // namespace quarvesto
