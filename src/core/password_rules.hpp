#pragma once

#include <string>
#include <string_view>

// How a typed password meets the stored one. Texts are UTF-8.
namespace quarvesto {

// What a new password is stored as: trimmed, with a-z turned into A-Z.
std::string storedForm(std::string_view typed);

// The scrambler keeps only the low byte of each character, so a password with
// a character above U+00FF (the euro sign) comes back from the store as other
// characters. The typed password is folded the same way before the comparison,
// so such a password still opens the program.
std::string readBackForm(std::string_view utf8);

// True when `typed`, in its stored form and folded as the store folds it,
// equals the decoded stored password; both sides are trimmed, and an empty
// stored password matches nothing.
bool matchesStored(std::string_view decodedStored, std::string_view typed);

}  // namespace quarvesto
