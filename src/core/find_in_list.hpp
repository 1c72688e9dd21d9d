#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarvesto {

struct FindResult {
  std::optional<std::size_t> selected;  // 0-based; stays as it was when nothing matched
  std::string remembered;               // the previous find text for the next call
};

// "Trova" over a list: with no selection the first line is selected; the same
// text as last time goes on after the selected line, a new text starts from
// the first line; the walk wraps round to its start line. An empty text
// matches nothing. A selection beyond the last line counts as none. The caller
// shows its message for an empty list first; an empty list comes back as given.
FindResult findInList(const std::vector<std::string>& lines, std::optional<std::size_t> selected,
                      std::string_view previous, std::string_view text);

}  // namespace quarvesto
