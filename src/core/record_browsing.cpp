/*
 * Picks the record an arrow leads to from the count and the current position alone; an empty
 * archive is answered before the button is looked at.
 */
#include "record_browsing.hpp"

namespace quarvesto::record_browsing {

Step step(Button button, std::size_t count, std::size_t position) {
  using enum Step::Kind;
  if (count == 0) return {EmptyArchive};
  switch (button) {
    case Button::First:
      return {Show, 1};
    case Button::Last:
      return {Show, count};
    case Button::Previous:
      // Tested first, since position - 1 would wrap around at 0.
      if (position == 0) return {Show, 1};
      return position == 1 ? Step{Stay} : Step{Show, position - 1};
    case Button::Next:
      if (position == 0) return {Show, 1};
      return position >= count ? Step{Stay} : Step{Show, position + 1};
  }
  return {Stay};
}

}  // namespace quarvesto::record_browsing
