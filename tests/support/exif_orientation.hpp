#pragma once

#include <string>

namespace quarvesto::testing {

// The JPEG file `jpeg` (its bytes) as a phone stores it: the same pixels with
// an EXIF orientation (6: to be turned a quarter clockwise to stand upright).
// Empty when `jpeg` does not begin as a JPEG file does.
std::string withExifOrientation(std::string jpeg, int orientation);

}  // namespace quarvesto::testing
