#pragma once

#include <string>
#include <string_view>

// The lines of an INI file as its reader (SimpleIni behind the filter of
// ini_file.cpp) takes them, and the edit of one key that leaves every other
// line as it is, byte for byte.
namespace quarvesto::ini {

// True when the first line that is neither blank nor a comment is a section
// header: anything else before it is not an INI file.
bool opensWithSection(std::string_view content);

// The content with one key set: its last line in the section rewritten after
// the '=', or a new line after the section's last key, or a new section at the
// end, in the line ends the file already uses. The value must be one line
// without NUL; names must be ones a key line can hold (checked by the caller
// reading the result back).
std::string withValue(std::string_view content, std::string_view section, std::string_view key, std::string_view value);

}  // namespace quarvesto::ini
