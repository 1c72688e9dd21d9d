#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Text as the archives need it. Every string in the program is UTF-8; the
// record files hold Windows-1252, one byte per character.
namespace quarvesto::text {

// UTF-8 to Windows-1252; a character the code page cannot hold becomes '?'.
std::string toCp1252(std::string_view utf8);
// The same when every character has its byte; nothing when one has none.
std::optional<std::string> toCp1252Exactly(std::string_view utf8);
// Windows-1252 to UTF-8.
std::string fromCp1252(std::string_view bytes);

// Removes every character up to U+0020 (blanks and control characters) at both ends.
std::string trim(std::string_view s);
// Only a-z and A-Z change; accented letters and everything else stay.
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// A list line as the lists show and print it: each control character below
// U+0020 (a tab, a line break inside a field) a blank, so that the line stays
// one line and its columns stay where the padding put them.
std::string onOneLine(std::string_view utf8);

// Lengths, cuts and padding count characters, not bytes.
std::size_t length(std::string_view utf8);
std::string left(std::string_view utf8, std::size_t characters);
// The text followed by blanks, cut to exactly `characters` characters.
std::string padOrCut(std::string_view utf8, std::size_t characters);

// One code point per call: decodes the character at `pos` and advances `pos`.
// A malformed sequence yields U+FFFD and consumes one byte.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);
void appendUtf8(std::string& out, char32_t cp);

}  // namespace quarvesto::text
