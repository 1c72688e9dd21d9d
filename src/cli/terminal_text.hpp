#pragma once

#include <string>
#include <string_view>

namespace quarvesto::cli {

// Record text as it may go to a terminal: every control character (U+0000 to
// U+001F, U+007F to U+009F) becomes '?', so that a record cannot send escape
// sequences. A malformed UTF-8 byte becomes U+FFFD.
std::string terminalSafe(std::string_view utf8);

// A list line as the printed list shows it: each control character below
// U+0020 (a tab, a line break inside a field) a blank, so that the line stays
// one line and its columns stay where the padding put them.
std::string printedLine(std::string_view utf8);

// How a list line is made fit for where it goes.
using LineShape = std::string (*)(std::string_view);

}  // namespace quarvesto::cli
