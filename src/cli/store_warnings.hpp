#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/record.hpp"

namespace quarvesto::cli {

// What storing `value` in a field of `capacity` characters loses beyond the
// blanks at its ends: "" when nothing, else what was cut or replaced.
std::string storeLoss(std::string_view value, std::size_t capacity);

// One warning per field of the record (element `index` of the input, 0-based)
// that the archive cannot keep as given.
template <class Record>
std::vector<std::string> storeWarnings(const Record& record, std::size_t index) {
  std::vector<std::string> warnings;
  for (const auto& f : Record::kFields) {
    const std::string loss = storeLoss(record.*(f.member), f.capacity);
    if (!loss.empty())
      warnings.push_back("avviso: elemento " + std::to_string(index + 1) + ", campo " + std::string(f.name) + ": " +
                         loss);
  }
  return warnings;
}

}  // namespace quarvesto::cli
