/*
 * Compares a typed password with the decoded stored one after putting the typed text through the
 * same changes that storing causes.
 */
#include "password_rules.hpp"

#include "text.hpp"

namespace quarvesto {

std::string storedForm(std::string_view typed) {
  return text::upper(text::trim(typed));
}

std::string readBackForm(std::string_view utf8) {
  std::string folded;
  // nextCodePoint moves pos on; the euro sign, U+20AC, folds to U+00AC.
  for (std::size_t pos = 0; pos < utf8.size();) text::appendUtf8(folded, text::nextCodePoint(utf8, pos) & 0xFF);
  return folded;
}

bool matchesStored(std::string_view decodedStored, std::string_view typed) {
  const std::string stored = text::trim(decodedStored);
  return !stored.empty() && stored == text::trim(readBackForm(storedForm(typed)));
}

}  // namespace quarvesto
