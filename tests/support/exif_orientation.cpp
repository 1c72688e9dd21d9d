#include "support/exif_orientation.hpp"

namespace quarvesto::testing {

std::string withExifOrientation(std::string jpeg, int orientation) {
  if (jpeg.substr(0, 2) != "\xFF\xD8") return {};
  // APP1 "Exif": a big-endian TIFF header and one directory of one entry,
  // Orientation (0x0112), one SHORT.
  std::string app1(
      "\xFF\xE1\x00\x22"
      "Exif\0\0"
      "MM\x00\x2A\x00\x00\x00\x08"
      "\x00\x01"
      "\x01\x12\x00\x03\x00\x00\x00\x01\x00\x00\x00\x00"
      "\x00\x00\x00\x00",
      36);
  app1[29] = static_cast<char>(orientation);
  jpeg.insert(2, app1);
  return jpeg;
}

}  // namespace quarvesto::testing
