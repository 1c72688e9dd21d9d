#include "terminal_text.hpp"

#include "core/text.hpp"

namespace quarvesto::cli {

std::string terminalSafe(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    // Printable ASCII, most of any line, is copied as it is.
    if (const auto byte = static_cast<unsigned char>(utf8[pos]); byte >= 0x20 && byte < 0x7F) {
      out += utf8[pos++];
      continue;
    }
    const char32_t cp = text::nextCodePoint(utf8, pos);
    const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
    text::appendUtf8(out, control ? U'?' : cp);
  }
  return out;
}

}  // namespace quarvesto::cli
