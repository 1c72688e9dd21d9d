/*
 * Turns text into hexadecimal digits and back by XOR-ing each byte with the high half of a 16-bit
 * key. encode() and decode() start from the same key and step it through nextKey() after each
 * byte, so a change to the constants or the step makes passwords stored earlier unreadable.
 */
#include "crypt.hpp"

#include <cstdint>

#include "text.hpp"

namespace quarvesto::crypt {

namespace {

constexpr std::uint16_t kStartKey = 981;
constexpr std::uint16_t kMultiplier = 12674;
constexpr std::uint16_t kAddend = 35891;

// The sum and product are computed as int, where the largest value still fits, and the cast keeps
// the low 16 bits.
std::uint16_t nextKey(std::uint16_t key, std::uint8_t scrambled) {
  return static_cast<std::uint16_t>((scrambled + key) * kMultiplier + kAddend);
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::string encode(std::string_view utf8) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  std::uint16_t key = kStartKey;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const auto plain = static_cast<std::uint8_t>(text::nextCodePoint(utf8, pos) & 0xFF);
    // With the first key, 981, the high half is 3, so 'A' (0x41) is written as "42".
    const auto scrambled = static_cast<std::uint8_t>(plain ^ (key >> 8));
    out += kDigits[scrambled >> 4];
    out += kDigits[scrambled & 0x0F];
    key = nextKey(key, scrambled);
  }
  return out;
}

std::string decode(std::string_view scrambled) {
  std::string out;
  std::uint16_t key = kStartKey;
  for (std::size_t i = 0; i + 1 < scrambled.size(); i += 2) {
    const int high = hexValue(scrambled[i]);
    const int low = hexValue(scrambled[i + 1]);
    if (high < 0 || low < 0) throw DecodeError("la password memorizzata non è esadecimale");
    const auto c = static_cast<std::uint8_t>(high * 16 + low);
    text::appendUtf8(out, static_cast<char32_t>(c ^ (key >> 8)));
    key = nextKey(key, c);
  }
  return out;
}

}  // namespace quarvesto::crypt
