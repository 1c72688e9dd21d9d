#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Amounts of the note window: texts with a comma as decimal separator.
namespace quarvesto::amount {

// Blanks skipped at both ends, optional sign, digits, optional comma and
// digits, optional exponent; at least one digit or the comma. A full stop or a
// thousands separator fails. The digits give the nearest double.
std::optional<double> parse(std::string_view text);
// Integer part of (value x 100 + 0.5) / 100, the product and sum formed exactly.
// Below zero the rule is mirrored, -roundToCents(-value): halves go away from zero.
double roundToCents(double value);
// General format, at most 15 significant digits, comma, no trailing zeros,
// never an exponent; zero of either sign is "0". A value that is not finite
// gives "INF", "-INF" or "NAN", which parse rejects.
std::string format(double value);
// What an amount field shows after it is left: "" for blanks, "0,00" for a
// text that does not convert, else the value with exactly two decimals.
std::string normalise(std::string_view text);
// One of the six amount texts as the total takes it: blanks count as zero;
// nullopt when the text does not convert.
std::optional<double> lineValue(std::string_view text);
// The total of six amount texts (lineValue of each), or nullopt when one of
// them does not convert (the window then empties all six and the total).
std::optional<std::string> total(const std::array<std::string, 6>& amounts);

}  // namespace quarvesto::amount
