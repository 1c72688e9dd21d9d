#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quarvesto {

// The year of a note archive: exactly four ASCII digits, as the year menu and
// the command-line tool both require. Only valid years exist as values.
class Year {
 public:
  // The year of a text, or nullopt unless it is exactly four digits 0-9.
  static std::optional<Year> parse(std::string_view text);

  // A year written in the program's own code, checked while compiling.
  consteval Year(const char (&digits)[5]) : digits_{digits[0], digits[1], digits[2], digits[3]} {
    if (!fourDigits(std::string_view(digits, 4)) || digits[4] != '\0') throw "a year is four digits";
  }

  std::string text() const { return std::string(digits_.begin(), digits_.end()); }
  bool operator==(const Year&) const = default;

 private:
  explicit Year(std::string_view digits) : digits_{digits[0], digits[1], digits[2], digits[3]} {}
  static constexpr bool fourDigits(std::string_view text) {
    if (text.size() != 4) return false;
    for (char c : text)
      if (c < '0' || c > '9') return false;
    return true;
  }

  std::array<char, 4> digits_;
};

}  // namespace quarvesto
