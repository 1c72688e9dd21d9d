/*
 * Checks how amounts typed with a decimal comma are parsed, rounded to cents, formatted,
 * normalised and totalled. Fixed tables cover the grammar and the edge cases. Random amounts are
 * then compared with a second calculation that uses 128-bit integers, so that the expected results
 * do not depend on the floating-point steps under test. That calculation turns the typed text into
 * a Decimal, derives its cents, and asks about the nearest double only where an exact half cent
 * leaves the direction open.
 */
#include "core/amount.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace quarvesto::amount {
namespace {

TEST(AmountParse, AcceptsExactlyTheGrammar) {
  struct Case {
    std::string text;
    std::optional<double> value;
  };
  // Digits may be missing on either side of the comma or on both, so "," is 0. A point is refused
  // both as decimal mark and as thousands mark, which keeps "12.50" from being read as some other
  // amount.
  const Case cases[] = {
      {"5", 5.0},
      {"  5\t", 5.0},
      {"+5", 5.0},
      {"-5", -5.0},
      {"0005", 5.0},
      {"5,", 5.0},
      {",5", 0.5},
      {",", 0.0},
      {"-,25", -0.25},
      {"12,3456", 12.3456},
      {"1,5e2", 150.0},
      {"1E-2", 0.01},
      {"2e+3", 2000.0},
      {",e5", 0.0},
      {"1e-400", 0.0},  // below the smallest double: zero
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"--5", std::nullopt},
      {"5-", std::nullopt},
      {"e5", std::nullopt},
      {"5e", std::nullopt},
      {"5e+", std::nullopt},
      {"12.50", std::nullopt},
      {"1.234,56", std::nullopt},
      {"1,2,3", std::nullopt},
      {",,", std::nullopt},
      {"5 5", std::nullopt},
      {"5€", std::nullopt},
      {"abc", std::nullopt},
      {"0x10", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"1e400", std::nullopt},  // beyond the largest double
  };
  for (const auto& c : cases) EXPECT_EQ(parse(c.text), c.value) << '"' << c.text << '"';
}

TEST(AmountRound, TwoDecimalsFromTheNearestDouble) {
  struct Case {
    double value;
    double rounded;
  };
  // What counts is the double, not the decimal written here. 0.125 is stored exactly and its half
  // goes away from zero, to 0.13; 1.005 is stored slightly below and gives 1.0; 12.345 is stored
  // slightly above and gives 12.35. Near 9 x 10^13 neighbouring doubles are 1/64 apart, so .93 is
  // already .9375 and stays there.
  const Case cases[] = {
      {0.125, 0.13}, {12.345, 12.35},    {1.005, 1.0},   {2.675, 2.67},
      {0.995, 0.99}, {12.3456, 12.35},   {2.5, 2.5},     {0.0, 0.0},
      {0.004, 0.0},  {0.005, 0.01},      {-1.005, -1.0}, {-0.125, -0.13},
      {-2.5, -2.5},  {-12.3456, -12.35}, {1e20, 1e20},   {90071992547409.93, 90071992547409.9375},
  };
  for (const auto& c : cases) EXPECT_EQ(roundToCents(c.value), c.rounded) << c.value;
}

TEST(AmountFormat, FixedNotationWithFifteenDigits) {
  struct Case {
    double value;
    std::string text;
  };
  // Fifteen significant digits hide the noise of binary arithmetic: 0.1 + 0.2 shows as 0,3. In
  // longer whole numbers the digits beyond the fifteenth become zeros. Small and large values
  // never switch to an exponent, and negative zero loses its sign.
  const Case cases[] = {
      {12.0, "12"},
      {12.5, "12,5"},
      {0.05, "0,05"},
      {0.0, "0"},
      {-0.0, "0"},
      {-12.5, "-12,5"},
      {999999999999.0, "999999999999"},
      {1e15, "1000000000000000"},
      {1e20, "100000000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      {1e-5, "0,00001"},
      {0.1 + 0.2, "0,3"},
      {1.0 / 3.0, "0,333333333333333"},
      {2.0 / 3.0 * 1e6, "666666,666666667"},
      {std::numeric_limits<double>::infinity(), "INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(format(c.value), c.text) << c.value;
}

TEST(AmountNormalise, WhatTheFieldShowsAfterLeavingIt) {
  struct Case {
    std::string typed;
    std::string shown;
  };
  // A blank field stays blank, while text that does not parse becomes "0,00". Large amounts meet
  // the limit of fifteen digits: 90071992547409,93 has fourteen before the comma, so only one
  // decimal is left and the second is filled with 0, giving ",90". An amount that rounds to zero
  // drops its minus sign.
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"5", "5,00"},
      {"5,", "5,00"},
      {",5", "0,50"},
      {",", "0,00"},
      {"0005", "5,00"},
      {"5,5", "5,50"},
      {"5,55", "5,55"},
      {" 7 ", "7,00"},
      {"12,3456", "12,35"},
      {"1,005", "1,00"},
      {"0,125", "0,13"},
      {"12,345", "12,35"},
      {"2,675", "2,67"},
      {"0,995", "0,99"},
      {"1,2,3", "0,00"},
      {",,", "0,00"},
      {"12.50", "0,00"},
      {"abc", "0,00"},
      {"999999999999", "999999999999,00"},
      {"5e-3", "0,01"},
      {"1e15", "1000000000000000,00"},
      {"45035996273704,955", "45035996273705,00"},
      {"90071992547409,93", "90071992547409,90"},
      {"-7,5", "-7,50"},
      {"-1,005", "-1,00"},
      {"-0,125", "-0,13"},
      {"-0,001", "0,00"},
  };
  for (const auto& c : cases) EXPECT_EQ(normalise(c.typed), c.shown) << '"' << c.typed << '"';
}

TEST(AmountLineValue, BlanksCountAsZero) {
  struct Case {
    std::string_view text;
    std::optional<double> value;
  };
  // Unlike parse, which gives no value for blank text, a blank line is worth 0; text that is not
  // an amount still gives none.
  const Case cases[] = {
      {"", 0.0}, {" \t ", 0.0}, {"1,50", 1.5}, {" 2 ", 2.0}, {"abc", std::nullopt}, {"12.50", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(lineValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(AmountTotal, SumsTheSixRows) {
  struct Case {
    std::array<std::string, 6> amounts;
    std::optional<std::string> total;
  };
  // A single row that is not an amount leaves the whole total without a value, instead of counting
  // as 0.
  const Case cases[] = {
      {{"10,10", "20,20", "0,30", "", "", ""}, "30,60"},
      {{"", "", "", "", "", ""}, "0,00"},
      {{" ", "\t", "", "", "", ""}, "0,00"},
      {{"1", "2", "3", "4", "5", "6"}, "21,00"},
      {{" 5 ", "0,5", "", "", "", ""}, "5,50"},
      // The amounts are added unrounded: two 0,004 make 0,01.
      {{"0,004", "0,004", "", "", "", ""}, "0,01"},
      {{"1,005", "", "", "", "", ""}, "1,00"},
      {{"-5", "5", "", "", "", ""}, "0,00"},
      {{"999999999999,99", "0,01", "", "", "", ""}, "1000000000000,00"},
      {{"10", "12.50", "", "", "", ""}, std::nullopt},
      {{"", "", "", "", "", "1,2,3"}, std::nullopt},
      // Six amounts near the largest double add up beyond it.
      {{"1e308", "1e308", "", "", "", ""}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(total(c.amounts), c.total) << c.amounts[0] << " + " << c.amounts[1];
}

// Reference arithmetic for random amounts: the typed decimal is a / 10^k, and
// everything below is exact integer arithmetic on a and k.
using Wide = __uint128_t;

// Exact up to k = 38, the largest power of ten that fits in 128 bits; the amounts made below have
// at most 11 decimals.
Wide pow10(int k) {
  Wide p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// The value is a / 10^k: "12,345" is a = 12345 with k = 3.
struct Decimal {
  std::uint64_t a = 0;
  int k = 0;
};

// Takes digits and one comma only and does not check for anything else, so signs, blanks and
// exponents must not be passed. At most 19 digits are sure to fit in a; the random texts have no
// more than 12.
Decimal decimalOf(const std::string& typed) {
  Decimal d;
  bool afterComma = false;
  for (char c : typed) {
    if (c == ',') {
      afterComma = true;
      continue;
    }
    d.a = d.a * 10 + static_cast<std::uint64_t>(c - '0');
    if (afterComma) ++d.k;
  }
  return d;
}

// Whether d is the double nearest to a / 10^k: it lies between the midpoints
// to its two neighbours. All values scaled by 4 x 10^k / ulp(d) are integers.
bool isNearestDouble(const Decimal& x, double d) {
  // Zero has no leading bit and so no 53-bit mantissa; it is settled before the scaling below.
  if (x.a == 0) return d == 0.0;
  int e = 0;
  // frexp gives a fraction from 1/2 up to 1, so the mantissa is a whole number from 2^52 up to
  // 2^53 and the cast loses nothing.
  const auto mantissa = static_cast<Wide>(std::ldexp(std::frexp(d, &e), 53));  // d = mantissa x 2^(e-53)
  const Wide scale = pow10(x.k);
  // One ulp is 2^(e-53), so a / 10^k times 4 x 10^k / ulp is a x 2^(55-e). The shift must not be
  // negative: amounts below 10^12 keep e at 40 or less.
  const Wide scaledX = static_cast<Wide>(x.a) << (55 - e);
  // Half an ulp is 2 on this scale, so the upper midpoint is 4 x mantissa + 2.
  const Wide upperMid = (4 * mantissa + 2) * scale;
  // Just above a power of two the lower neighbour is half as far.
  const Wide lowerMid = (4 * mantissa - (mantissa == (Wide{1} << 52) ? 1 : 2)) * scale;
  // Exactly on a midpoint both neighbours are equally near, and the one with the even mantissa is
  // chosen.
  if (scaledX == upperMid || scaledX == lowerMid) return mantissa % 2 == 0;
  return lowerMid < scaledX && scaledX < upperMid;
}

// Whether the double nearest to a / 10^k is not below it.
bool nearestIsNotBelow(const Decimal& x) {
  // The amount must be greater than zero, or the search for e below would not end. The caller
  // keeps to this: it asks only about exact half cents, and zero is not one.
  const Wide scale = pow10(x.k);
  // e with 2^(e-1) <= x < 2^e, then x x 2^(53-e) holds the 53 bits of the mantissa.
  int e = 1;
  // Compares a / 10^k with 2^p without dividing. For a negative p the power moves to the other
  // side, so both sides stay whole numbers.
  auto atLeastPowerOfTwo = [&](int p) {
    return p >= 0 ? static_cast<Wide>(x.a) >= (scale << p) : (static_cast<Wide>(x.a) << -p) >= scale;
  };
  while (atLeastPowerOfTwo(e)) ++e;
  while (!atLeastPowerOfTwo(e - 1)) --e;
  const Wide scaled = static_cast<Wide>(x.a) << (53 - e);
  // The quotient is the mantissa cut off below the value, and the remainder is what was cut off;
  // it decides whether the nearest double lies above or below.
  const Wide remainder = scaled % scale;
  if (remainder == 0) return true;
  // On a tie an odd quotient is raised to the next even one, which puts the double above the
  // amount; an even quotient stays, below it.
  if (2 * remainder == scale) return (scaled / scale) % 2 == 1;  // ties to even
  return 2 * remainder > scale;
}

std::string centsText(Wide cents) {
  const auto whole = static_cast<unsigned long long>(cents / 100);
  // Below ten a zero is put in front, so 5 cents read "0,05" and not "0,5".
  const auto hundredths = static_cast<unsigned>(cents % 100);
  return std::to_string(whole) + "," + (hundredths < 10 ? "0" : "") + std::to_string(hundredths);
}

// The normalised text: decimal rounding of the typed value to cents, except
// where its third decimal is an exact half, where the double decides.
std::string referenceNormalised(const Decimal& x) {
  // With at most two decimals the cents are exact: "5,5" is 55 x 10 = 550 cents, "5,50".
  if (x.k <= 2) return centsText(static_cast<Wide>(x.a) * pow10(2 - x.k));
  const Wide twiceScale = 2 * pow10(x.k);
  // For 1,005 this is 1005 x 200 + 1000 = 202000, and divided by 2000 it gives 101 with no
  // remainder, which marks an exact half. The double for 1.005 lies below it, so one cent is taken
  // off and the text is "1,00". For 12,345 the double lies above, and 1235 cents stay.
  const Wide numerator = static_cast<Wide>(x.a) * 200 + pow10(x.k);  // 2 x 10^k x (100x + 1/2)
  Wide cents = numerator / twiceScale;
  if (numerator % twiceScale == 0 && !nearestIsNotBelow(x)) --cents;
  return centsText(cents);
}

// Digits and at most one comma, maxLength characters at most.
std::string randomAmountText(std::mt19937_64& rng, std::size_t maxLength, bool withComma, std::size_t maxDecimals) {
  const std::size_t length = 1 + rng() % maxLength;
  // The comma takes one of the characters. With a length of 1 the text is just ",", which counts
  // as zero.
  const std::size_t digits = withComma ? length - 1 : length;
  std::string text;
  for (std::size_t i = 0; i < digits; ++i) text += static_cast<char>('0' + rng() % 10);
  if (withComma) {
    // From no decimals up to all the digits, within the limit: the comma can therefore stand last,
    // as in "5,", or first, as in ",5".
    const std::size_t decimals = std::min<std::size_t>(rng() % (digits + 1), maxDecimals);
    text.insert(text.end() - static_cast<std::ptrdiff_t>(decimals), ',');
  }
  return text;
}

TEST(AmountRandom, AgreesWithExactArithmetic) {
  // A fixed seed gives the same amounts on each run, so a failure can be repeated. The remainders
  // are taken from the generator directly, since the standard distributions may differ between
  // libraries.
  std::mt19937_64 rng(20240305);
  for (int i = 0; i < 5000; ++i) {
    const std::string typed = randomAmountText(rng, 12, rng() % 4 != 0, 12);
    ASSERT_LE(typed.size(), 12u);
    const Decimal x = decimalOf(typed);
    const std::optional<double> value = parse(typed);
    // Stops the test before the value is read, as an empty optional has none.
    ASSERT_TRUE(value.has_value()) << typed;
    EXPECT_TRUE(isNearestDouble(x, *value)) << typed;
    EXPECT_EQ(normalise(typed), referenceNormalised(x)) << typed;
  }
}

TEST(AmountRandom, ThirdDecimalFiveHalvesAgreeWithExactArithmetic) {
  // The delicate case: every amount ends in an exact half cent.
  std::mt19937_64 rng(7);
  for (int i = 0; i < 3000; ++i) {
    // Three decimals ending in 5 make the remainder in referenceNormalised zero each time, so the
    // result depends on the double in all 3000 cases.
    const std::string typed =
        std::to_string(rng() % 100000000) + "," + std::to_string(rng() % 10) + std::to_string(rng() % 10) + "5";
    EXPECT_EQ(normalise(typed), referenceNormalised(decimalOf(typed))) << typed;
  }
}

TEST(AmountRandom, TotalOfCentsIsExact) {
  std::mt19937_64 rng(2023);
  for (int i = 0; i < 3000; ++i) {
    std::array<std::string, 6> amounts;
    Wide cents = 0;
    for (auto& amount : amounts) {
      if (rng() % 5 == 0) continue;  // an empty row
      // At most two decimals, so 2 - k is never negative and each row is a whole number of cents.
      // Six rows of twelve digits stay below 6 x 10^12: thirteen digits and two decimals just fill
      // the fifteen that format shows.
      amount = randomAmountText(rng, 12, rng() % 2 == 0, 2);
      const Decimal x = decimalOf(amount);
      cents += static_cast<Wide>(x.a) * pow10(2 - x.k);
    }
    EXPECT_EQ(total(amounts), centsText(cents)) << amounts[0] << " " << amounts[1] << " " << amounts[2];
  }
}

}  // namespace
}  // namespace quarvesto::amount
