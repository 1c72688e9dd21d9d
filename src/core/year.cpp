/*
 * Turns text into a Year, checking it before the unchecked constructor.
 */
#include "year.hpp"

namespace quarvesto {

std::optional<Year> Year::parse(std::string_view text) {
  if (!fourDigits(text)) return std::nullopt;
  return Year(text);
}

}  // namespace quarvesto
