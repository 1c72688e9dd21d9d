/*
 * Checks how a password is brought to its stored form, what the store gives back, and how a typed
 * one is compared with that. The comparison rows pass through crypt::encode and crypt::decode
 * first, so matchesStored sees what a real read would give it.
 */
#include "core/password_rules.hpp"

#include <gtest/gtest.h>

#include "core/crypt.hpp"

namespace quarvesto {
namespace {

TEST(PasswordRules, StoredFormIsTrimmedWithAzUpperCased) {
  EXPECT_EQ(storedForm("  quarVesto\t"), "QUARVESTO");
  EXPECT_EQ(storedForm("caffè"), "CAFFè");
  EXPECT_EQ(storedForm("€uro"), "€URO");
}

TEST(PasswordRules, ReadBackFormKeepsTheLowByteOfEachCharacter) {
  EXPECT_EQ(readBackForm("ABC"), "ABC");
  EXPECT_EQ(readBackForm("È"), "È");
  EXPECT_EQ(readBackForm("€"), "\u00AC");  // U+20AC
  EXPECT_EQ(readBackForm("x€y"), crypt::decode(crypt::encode("x€y")));
}

struct Comparison {
  const char* stored;  // as typed when it was stored
  const char* typed;
  bool matches;
};

// Only a to z change case, so "caffè" does not meet "CAFFÈ" while "caffÈ" does. The euro sign
// comes back as U+00AC, and "€uro" must still match. An empty stored value matches neither empty
// nor blank input.
const Comparison kComparisons[] = {
    {"QUARVESTO", "QUARVESTO", true},
    {"QUARVESTO", "quarvesto", true},
    {"QUARVESTO", "QuarVesto", true},
    {"QUARVESTO", "  quarvesto  ", true},
    {"QUARVESTO", "QUARVESTA", false},
    {"QUARVESTO", "QUARVEST", false},
    {"CAFFÈ", "caffÈ", true},
    {"CAFFÈ", "caffè", false},
    {"€URO", "€uro", true},
    {"€URO", "euro", false},
    {"", "", false},
    {"", " ", false},
};

TEST(PasswordRules, TypedPasswordMeetsTheStoredOneAsTheStoreGivesItBack) {
  for (const Comparison& row : kComparisons) {
    const std::string decoded = crypt::decode(crypt::encode(row.stored));
    EXPECT_EQ(matchesStored(decoded, row.typed), row.matches) << row.stored << " / " << row.typed;
  }
}

TEST(PasswordRules, StoredValueIsComparedTrimmed) {
  EXPECT_TRUE(matchesStored(" QUARVESTO \r\n", "quarvesto"));
}

}  // namespace
}  // namespace quarvesto
