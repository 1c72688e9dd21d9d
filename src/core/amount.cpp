#include "amount.hpp"

#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "text.hpp"

namespace quarvesto::amount {

// The rounding rule forms value x 100 + 0.5 exactly; that takes the x87
// extended format with its 64-bit significand.
static_assert(std::numeric_limits<long double>::digits >= 64, "long double must have a 64-bit significand");

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view s, std::size_t pos) {
  while (pos < s.size() && isDigit(s[pos])) ++pos;
  return pos;
}

// strtod in the "C" locale, whatever locale the process has set.
double strtodC(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
  return strtod_l(text.c_str(), nullptr, cLocale);
}

// The 15 significant digits of a finite value and the power of ten of the
// first one: 1234.5 gives "123450000000000" and 3.
std::pair<std::string, int> significantDigits(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string_view written(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = written.find('e');
  std::string digits;
  for (char c : written.substr(0, e))
    if (isDigit(c)) digits += c;
  int exponent = 0;
  std::string_view exponentText = written.substr(e + 1);
  if (exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
  return {digits, exponent};
}

// Steps 5 and 6 of the normalisation: exactly two decimals.
std::string withTwoDecimals(std::string formatted) {
  const std::size_t comma = formatted.find(',');
  if (comma == std::string::npos) return formatted + ",00";
  if (formatted.size() - comma == 2) formatted += '0';
  return formatted;
}

}  // namespace

std::optional<double> parse(std::string_view input) {
  const std::string s = text::trim(input);
  std::size_t pos = 0;
  std::string rebuilt;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) rebuilt += s[pos++];

  const std::size_t intStart = pos;
  pos = skipDigits(s, pos);
  const std::string_view integerDigits(s.data() + intStart, pos - intStart);
  bool hasComma = false;
  std::string_view fractionDigits;
  if (pos < s.size() && s[pos] == ',') {
    hasComma = true;
    const std::size_t fracStart = ++pos;
    pos = skipDigits(s, pos);
    fractionDigits = std::string_view(s.data() + fracStart, pos - fracStart);
  }
  if (integerDigits.empty() && fractionDigits.empty() && !hasComma) return std::nullopt;

  rebuilt += integerDigits.empty() ? std::string_view("0") : integerDigits;
  rebuilt += '.';
  rebuilt += fractionDigits.empty() ? std::string_view("0") : fractionDigits;

  if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e')) {
    rebuilt += 'e';
    ++pos;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) rebuilt += s[pos++];
    const std::size_t expStart = pos;
    pos = skipDigits(s, pos);
    if (pos == expStart) return std::nullopt;
    rebuilt.append(s, expStart, pos - expStart);
  }
  if (pos != s.size()) return std::nullopt;

  const double value = strtodC(rebuilt);
  // Beyond the largest double there is no nearest one.
  if (std::isinf(value)) return std::nullopt;
  return value;
}

double roundToCents(double value) {
  // Below zero the rule is mirrored: halves round away from zero.
  if (value < 0) return -roundToCents(-value);
  // From 2^46 on doubles lie 1/64 apart, more than twice the 0.005 that the
  // rounding can move a value: the nearest double to the result is the value.
  constexpr double kUnchangedFrom = 70368744177664.0;  // 2^46
  if (!(value < kUnchangedFrom)) return value;

  // Below 2^46 the cents stay under 2^53: exact in a double, so one division
  // gives the correctly rounded quotient.
  const long double scaled = static_cast<long double>(value) * 100.0L + 0.5L;
  const auto cents = static_cast<std::uint64_t>(std::floor(scaled));
  return static_cast<double>(cents) / 100.0;
}

std::string format(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

  auto [digits, exponent] = significantDigits(value);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (digits == "0") return "0";

  std::string out = value < 0 ? "-" : "";
  if (exponent < 0) {
    out += "0,";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto integerLength = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerLength) {
    out += digits;
    out.append(integerLength - digits.size(), '0');
  } else {
    out.append(digits, 0, integerLength);
    out += ',';
    out.append(digits, integerLength);
  }
  return out;
}

std::string normalise(std::string_view input) {
  if (text::trim(input).empty()) return "";
  const std::optional<double> value = parse(input);
  if (!value) return "0,00";
  return withTwoDecimals(format(roundToCents(*value)));
}

std::optional<double> lineValue(std::string_view text) {
  const std::string operand = text::trim(text);
  return parse(operand.empty() ? "0,00" : operand);
}

std::optional<std::string> total(const std::array<std::string, 6>& amounts) {
  long double sum = 0.0L;
  for (const std::string& amount : amounts) {
    const std::optional<double> value = lineValue(amount);
    if (!value) return std::nullopt;
    sum += *value;
  }
  // The sum goes through its text once, as the field would show it unrounded.
  const std::optional<double> reread = parse(format(static_cast<double>(sum)));
  if (!reread) return std::nullopt;
  return withTwoDecimals(format(roundToCents(*reread)));
}

}  // namespace quarvesto::amount
