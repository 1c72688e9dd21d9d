#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// The reversible scrambler of the password store: one byte per character,
// each written as two upper-case hexadecimal digits, under a running 16-bit
// key that both directions rebuild from the scrambled bytes alone.
namespace quarvesto::crypt {

class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Only the low byte of each character's code takes part, so a character above
// U+00FF does not come back as itself. Texts of any length are accepted: the
// key schedule simply goes on past 255 characters.
std::string encode(std::string_view utf8);
// A last digit without partner is ignored; a pair that is not hexadecimal
// raises DecodeError. The result holds characters U+0000 to U+00FF, as UTF-8.
std::string decode(std::string_view scrambled);

}  // namespace quarvesto::crypt
