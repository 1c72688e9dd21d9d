#pragma once

#include <string>
#include <string_view>

namespace quarvesto::cli {

// The usage text of a command family ("" for the whole tool) or of one of its verbs.
std::string helpText(std::string_view family, std::string_view verb);

}  // namespace quarvesto::cli
