#include "find_in_list.hpp"

#include "text.hpp"

namespace quarvesto {

FindResult findInList(const std::vector<std::string>& lines, std::optional<std::size_t> selected,
                      std::string_view previous, std::string_view text) {
  if (lines.empty()) return {selected, std::string(previous)};
  const std::size_t count = lines.size();
  const std::size_t current = selected && *selected < count ? *selected : 0;
  std::string wanted = text::lower(text);

  // The same text again goes on after the selected line; a new one starts at
  // the first line. Either way every line is tested once, the start line last.
  const std::size_t start = wanted == previous ? current + 1 : 0;
  std::optional<std::size_t> found;
  if (!wanted.empty()) {
    for (std::size_t step = 0; step < count && !found; ++step) {
      const std::size_t line = (start + step) % count;
      if (text::lower(lines[line]).find(wanted) != std::string::npos) found = line;
    }
  }
  return {found ? found : current, std::move(wanted)};
}

}  // namespace quarvesto
