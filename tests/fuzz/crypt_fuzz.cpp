// The password store's scrambler: decoding any text, and both directions in turn.
#include <algorithm>
#include <cctype>

#include "core/crypt.hpp"
#include "core/text.hpp"
#include "fuzz_support.hpp"

namespace {

using namespace quarvesto;

// True for an empty text. The cast keeps bytes above 0x7F from reaching isxdigit as negative
// values.
bool allHexadecimal(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// What the scrambler keeps of a text: the low byte of each character.
std::string lowBytes(std::string_view utf8) {
  std::string out;
  // nextCodePoint moves pos forward. U+20AC, for example, leaves 0xAC, which is appended as the
  // character U+00AC, two bytes in UTF-8.
  for (std::size_t pos = 0; pos < utf8.size();) text::appendUtf8(out, text::nextCodePoint(utf8, pos) & 0xFF);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::asText(data, size);
  // An odd last character forms no pair and is left out: "4a7" is compared as "4a", whose digits
  // come back as "4A".
  const std::string_view pairs = input.substr(0, size - size % 2);
  try {
    const std::string plain = crypt::decode(input);
    fuzz::require(allHexadecimal(pairs), "decoding accepts only hexadecimal pairs");
    fuzz::require(crypt::encode(plain) == text::upper(pairs), "scrambling a decoded text gives its digits back");
  } catch (const crypt::DecodeError&) {
    // An odd length alone is therefore no reason to refuse a text.
    fuzz::require(!allHexadecimal(pairs), "decoding refuses only a pair that is not hexadecimal");
  }

  const std::string scrambled = crypt::encode(input);
  // Characters are counted here, not bytes.
  fuzz::require(scrambled.size() == 2 * text::length(input), "two digits per character");
  fuzz::require(crypt::decode(scrambled) == lowBytes(input), "decoding a scrambled text gives its low bytes back");
  return 0;
}
