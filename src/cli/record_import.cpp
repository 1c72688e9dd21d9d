/*
 * Makes names from the input fit for messages and finds control characters in values, working on
 * UTF-8 bytes.
 */
#include "record_import.hpp"

namespace quarvesto::cli {

namespace {

constexpr std::size_t kShownCharacters = 60;

// The first `characters` characters of UTF-8 text, never half a character.
std::string cutToCharacters(std::string_view text, std::size_t characters) {
  std::size_t end = 0;
  for (std::size_t seen = 0; end < text.size(); ++end) {
    const bool startsCharacter = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
    // Stops at the start of the 61st character when the limit is 60, so exactly 60 pass without an
    // ellipsis.
    if (startsCharacter && seen++ == characters) break;
  }
  return std::string(text.substr(0, end)) + (end < text.size() ? "…" : "");
}

}  // namespace

std::string shownName(const std::string& name) {
  return terminalSafe(cutToCharacters(name, kShownCharacters));
}

bool hasControlCharacter(const std::string& value) {
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto byte = static_cast<unsigned char>(value[i]);
    // U+0080 to U+009F are C2 80 to C2 9F; C2 A0, the no-break space, passes.
    const bool c1 = byte == 0xC2 && i + 1 < value.size() && static_cast<unsigned char>(value[i + 1]) <= 0x9F;
    if (byte < 0x20 || byte == 0x7F || c1) return true;
  }
  return false;
}

}  // namespace quarvesto::cli
