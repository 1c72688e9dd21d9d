#pragma once

#include <string>
#include <string_view>

namespace quarvesto::cli {

// Record text as it may go to a terminal: every control character (U+0000 to
// U+001F, U+007F to U+009F) becomes '?', so that a record cannot send escape
// sequences. A malformed UTF-8 byte becomes U+FFFD.
std::string terminalSafe(std::string_view utf8);

// How a list line is made fit for where it goes.
using LineShape = std::string (*)(std::string_view);

}  // namespace quarvesto::cli
