// Amount texts: parsing, the form a field is left in, and the total of six lines.
// The input is one amount per line: the first is parsed and normalised, the
// next six (blank when missing) make a total.
#include <array>
#include <cmath>

#include "core/amount.hpp"
#include "core/text.hpp"
#include "fuzz_support.hpp"

namespace {

using namespace quarvesto;

// Beyond this, 15 significant digits may round a value past the largest double.
constexpr double kLargestChecked = 1e300;

// False for a NaN as well, since every comparison with one fails.
bool inCheckedRange(double value) {
  return std::fabs(value) <= kLargestChecked;
}

// Counts what follows the first comma: "0,00" has size 4 and its comma at 1, which leaves 3.
bool hasTwoDecimals(const std::string& s) {
  const std::size_t comma = s.find(',');
  return comma != std::string::npos && s.size() - comma == 3;
}

void checkOne(std::string_view input) {
  const std::optional<double> value = amount::parse(input);
  const std::string normalised = amount::normalise(input);
  if (text::trim(input).empty()) {
    fuzz::require(normalised.empty(), "a blank amount stays blank");
    return;
  }
  if (!value) {
    fuzz::require(normalised == "0,00", "text that is not an amount becomes 0,00");
    return;
  }
  // Finiteness is required before the range test, which would otherwise let an infinite value
  // return unnoticed.
  fuzz::require(std::isfinite(*value), "a parsed amount is finite");
  if (!inCheckedRange(*value)) return;

  const std::optional<double> reread = amount::parse(amount::format(*value));
  fuzz::require(reread.has_value(), "a formatted amount parses");
  // The tolerance is relative: rounding to 15 significant digits moves a value by at most 5e-15 of
  // itself. A zero must come back exactly.
  fuzz::require(std::fabs(*reread - *value) <= std::fabs(*value) * 1e-14, "formatting keeps 15 significant digits");

  // Half a cent is the largest step rounding may take, as from 0,125; the relative term allows for
  // the spacing of large doubles.
  const double rounded = amount::roundToCents(*value);
  fuzz::require(std::fabs(rounded - *value) <= 0.005 + std::fabs(*value) * 1e-15,
                "rounding moves by half a cent at most");
  fuzz::require(hasTwoDecimals(normalised), "a normalised amount has two decimals");
  fuzz::require(amount::normalise(normalised) == normalised, "normalising twice changes nothing");
}

void checkTotal(const std::array<std::string, 6>& lines) {
  bool allConvert = true;
  bool allInRange = true;
  for (const auto& line : lines) {
    const auto value = amount::lineValue(line);
    // A line that does not convert clears both flags, so allInRange holds only when all six values
    // exist and are within the limit.
    allConvert = allConvert && value.has_value();
    allInRange = allInRange && value && inCheckedRange(*value);
  }
  const std::optional<std::string> sum = amount::total(lines);
  if (!allConvert) {
    fuzz::require(!sum, "a line that is not an amount leaves no total");
    return;
  }
  // Out of range, the total has still been computed above, but nothing is required of it.
  if (!allInRange) return;
  fuzz::require(sum.has_value(), "six amounts have a total");
  fuzz::require(hasTwoDecimals(*sum), "a total has two decimals");
  fuzz::require(amount::normalise(*sum) == *sum, "a total is already normalised");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = fuzz::asText(data, size);
  std::array<std::string, 7> lines;
  // Without a line feed left, the rest of the input is the line and everything is consumed,
  // because npos + 1 would wrap to 0 and repeat the same text. "5\n7" gives "5", "7" and five
  // empty lines; text after the seventh line is ignored.
  for (auto& line : lines) {
    const std::size_t end = input.find('\n');
    line = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  checkOne(lines[0]);
  checkTotal({lines[1], lines[2], lines[3], lines[4], lines[5], lines[6]});
  return 0;
}
