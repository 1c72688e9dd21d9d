/*
 * Converts text between UTF-8 and Windows-1252, and trims, folds, cuts and pads it. nextCodePoint
 * is the one decoder: the conversions to Windows-1252, length and left step through a string with
 * it, so they agree on what counts as a character even in malformed input. Case folding touches
 * ASCII letters only, and no function keeps state between calls.
 */
#include "text.hpp"

#include <algorithm>
#include <array>

namespace quarvesto::text {

namespace {

// Code points of bytes 0x80..0x9F. The five bytes the code page leaves
// undefined map to the C1 control of the same value, as Windows does.
constexpr std::array<char32_t, 32> kHighTable = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Code points 0x80..0x9F must go through the table: 0x81 stands there and maps to itself, 0x80
// does not and becomes '?'. 0x20AC, at index 0, gives byte 0x80.
char toCp1252Byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHighTable.size(); ++i) {
    if (kHighTable[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

bool isContinuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

}  // namespace

// Needs pos < s.size(). Malformed input gives 0xFFFD and moves pos by a single byte, so a caller's
// loop always ends and decoding resumes at the very next byte.
char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  std::size_t extra = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (b0 < 0x80) {
    ++pos;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, minimum = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, minimum = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return 0xFFFD;
  }
  // The last byte needed sits at pos + extra: a three-byte lead at 5 needs s[7], so a size of 7 is
  // cut short.
  if (pos + extra >= s.size()) {
    ++pos;
    return 0xFFFD;
  }
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if (!isContinuation(b)) {
      ++pos;
      return 0xFFFD;
    }
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and values past
  // 0x10FFFF are no characters either.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return 0xFFFD;
  }
  pos += extra + 1;
  return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string toCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) out += toCp1252Byte(nextCodePoint(utf8, pos));
  return out;
}

std::optional<std::string> toCp1252Exactly(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t cp = nextCodePoint(utf8, pos);
    const char byte = toCp1252Byte(cp);
    // toCp1252Byte answers '?' for what it cannot map, so a '?' is real only when the code point
    // was one.
    if (byte == '?' && cp != U'?') return std::nullopt;
    out += byte;
  }
  return out;
}

std::string fromCp1252(std::string_view bytes) {
  // ASCII reads the same in both encodings, so such text is copied without decoding.
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // 0xE9 lies outside the table's range and is its own code point, U+00E9; 0x80 goes through
    // kHighTable[0] to 0x20AC.
    appendUtf8(out, b >= 0x80 && b < 0xA0 ? kHighTable[b - 0x80] : char32_t{b});
  }
  return out;
}

std::string trim(std::string_view s) {
  // Every byte up to 0x20 is a whole character in UTF-8, so bytes suffice here.
  std::size_t first = 0;
  std::size_t last = s.size();
  while (first < last && static_cast<unsigned char>(s[first]) <= 0x20) ++first;
  while (last > first && static_cast<unsigned char>(s[last - 1]) <= 0x20) --last;
  return std::string(s.substr(first, last - first));
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::size_t length(std::string_view utf8) {
  std::size_t n = 0;
  // A malformed byte counts as one character, just as left counts it.
  for (std::size_t pos = 0; pos < utf8.size(); ++n) nextCodePoint(utf8, pos);
  return n;
}

std::string left(std::string_view utf8, std::size_t characters) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < characters && pos < utf8.size(); ++n) nextCodePoint(utf8, pos);
  return std::string(utf8.substr(0, pos));
}

std::string onOneLine(std::string_view utf8) {
  std::string line(utf8);
  // UTF-8 continuation bytes are 0x80 and above: a byte below 0x20 is a character.
  for (char& byte : line)
    if (static_cast<unsigned char>(byte) < 0x20) byte = ' ';
  return line;
}

// The width is in characters, not bytes: "è" padded to 3 takes four bytes.
std::string padOrCut(std::string_view utf8, std::size_t characters) {
  std::string out = left(utf8, characters);
  const std::size_t have = length(out);
  if (have < characters) out.append(characters - have, ' ');
  return out;
}

}  // namespace quarvesto::text
