/*
 * Turns typed text into a starting number, reads the stored form back, and adds the count of notes
 * to it. Unconvertible text becomes "1" in normaliseStart but nullopt in parseStart, while empty
 * text means 1 in both.
 */
#include "numbering.hpp"

#include <charconv>
#include <cmath>

#include "amount.hpp"
#include "text.hpp"

namespace quarvesto::numbering {

std::string normaliseStart(std::string_view text) {
  if (text::trim(text).empty()) return "1";
  const std::optional<double> value = amount::parse(text);
  if (!value) return "1";
  // Truncating after adding a half takes 2.5 up to 3 but -3.7 to -3.
  const long double whole = std::trunc(static_cast<long double>(*value) + 0.5L);
  return amount::format(static_cast<double>(whole));
}

std::optional<long long> parseStart(std::string_view stored) {
  const std::string s = text::trim(stored);
  if (s.empty()) return 1;
  const bool hasSign = s.front() == '+' || s.front() == '-';
  const std::string_view digits = std::string_view(s).substr(hasSign ? 1 : 0);
  // Only one sign is allowed: "+-5" leaves "-5" here and is refused.
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // from_chars reads the minus sign itself, which keeps the most negative number in range.
  const std::string_view number = s.front() == '+' ? digits : std::string_view(s);
  long long value = 0;
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) return std::nullopt;
  return value;
}

std::string proposedNumber(long long start, std::size_t count) {
  // Worked out in unsigned arithmetic: start + count need not fit a long long.
  if (start >= 0) return std::to_string(static_cast<unsigned long long>(start) + count);
  // Negating in unsigned arithmetic also works for the smallest long long. A start of -5 gives 5
  // here: seven notes make "2", three make "-2".
  const unsigned long long below = 0ULL - static_cast<unsigned long long>(start);
  if (count >= below) return std::to_string(count - below);
  std::string negative = std::to_string(below - count);
  negative.insert(negative.begin(), '-');
  return negative;
}

}  // namespace quarvesto::numbering
