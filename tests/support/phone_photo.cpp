#include "support/phone_photo.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_folder.hpp"

namespace quarvesto::testing {

void setExifOrientation(const std::filesystem::path& file, int orientation) {
  std::string jpeg = readBytes(file);
  ASSERT_EQ(jpeg.substr(0, 2), "\xFF\xD8") << file;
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
  writeBytes(file, jpeg);
}

void writePhonePhoto(const std::filesystem::path& file) {
  const std::string make = "convert -size 8000x6000 xc:steelblue '" + file.string() + "'";
  ASSERT_EQ(std::system(make.c_str()), 0) << make;
  setExifOrientation(file, 6);
}

}  // namespace quarvesto::testing
