/*
 * Pins down the text helpers: conversion between UTF-8 and the one-byte code page 1252, trimming,
 * joining lines, ASCII-only case changes, and lengths counted in characters instead of bytes.
 */
#include "core/text.hpp"

#include <gtest/gtest.h>

namespace quarvesto::text {
namespace {

struct CodePageCase {
  std::string utf8;
  std::string bytes;
};

TEST(CodePage, EncodesOneBytePerCharacter) {
  // "\x80" and "5" are separate literals because a hex escape takes in every hex digit after it:
  // "\x805" would be one escape.
  const CodePageCase cases[] = {
      {"abc", "abc"},
      {"€", "\x80"},
      {"àèéìòù", "\xE0\xE8\xE9\xEC\xF2\xF9"},
      {"Città €5",
       "Citt\xE0 \x80"
       "5"},
      {"‘’“”–—…", "\x91\x92\x93\x94\x96\x97\x85"},
      {"中", "?"},
      {"a😀b", "a?b"},
      {"Ω≠", "??"},
      {std::string("\xFF"
                   "x",
                   2),
       "?x"},  // malformed UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(toCp1252(c.utf8), c.bytes) << c.utf8;
}

TEST(CodePage, EveryByteComesBackAsItself) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = fromCp1252(all);
  // Windows-1252 leaves a few bytes, such as 0x81, without a character. They too must decode to
  // one character each and encode back unchanged.
  EXPECT_EQ(length(utf8), 256u);
  EXPECT_EQ(toCp1252(utf8), all);
  EXPECT_EQ(fromCp1252("\x80"), "€");
}

TEST(Text, TrimRemovesBlanksAndControlsOnly) {
  EXPECT_EQ(trim(" \t\r\n\x01 Rossi Mario \x1F\x20"), "Rossi Mario");
  EXPECT_EQ(trim("   "), "");
  EXPECT_EQ(trim(""), "");
  EXPECT_EQ(trim("\xC2\xA0x\xC2\xA0"), "\xC2\xA0x\xC2\xA0");  // no-break space stays
}

// A tab or a line break becomes one blank each, whatever is around it; letters beyond ASCII stay.
TEST(Text, ALineStaysOneLine) {
  EXPECT_EQ(text::onOneLine("Fiera\tdi\r\nMilano è"), "Fiera di  Milano è");
  EXPECT_EQ(text::onOneLine("€ 10,00"), "€ 10,00");
}

TEST(Text, CaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(upper("abz àé ß 1-x"), "ABZ àé ß 1-X");
  EXPECT_EQ(lower("ABZ ÀÉ 1-X"), "abz ÀÉ 1-x");
}

TEST(Text, LengthsCountCharacters) {
  EXPECT_EQ(length("€uro"), 4u);
  // The cut falls after five characters, which here are six bytes, so "à" is not split.
  EXPECT_EQ(left("città€x", 5), "città");
  EXPECT_EQ(left("ab", 5), "ab");
  EXPECT_EQ(padOrCut("€1", 4), "€1  ");
  EXPECT_EQ(padOrCut("abcdef", 3), "abc");
  EXPECT_EQ(padOrCut("", 2), "  ");
}

}  // namespace
}  // namespace quarvesto::text
