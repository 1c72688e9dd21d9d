#pragma once

#include <filesystem>
#include <string>

namespace quarvesto::testing {

// Turns the JPEG file at `file` into what a phone stores: the same pixels with
// an EXIF orientation (6: to be turned a quarter clockwise to stand upright).
void setExifOrientation(const std::filesystem::path& file, int orientation);

// A phone photo at `file`: 8000 x 6000 pixels of one colour, orientation 6,
// so 6000 x 8000 once upright, 48 megapixels.
void writePhonePhoto(const std::filesystem::path& file);

}  // namespace quarvesto::testing
