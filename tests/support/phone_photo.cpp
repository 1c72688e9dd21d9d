/*
 * Makes large test photos with ImageMagick's convert and marks JPEG files as turned through an
 * EXIF tag, leaving their pixels alone.
 */
#include "support/phone_photo.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/exif_orientation.hpp"
#include "support/temp_folder.hpp"

namespace quarvesto::testing {

void setExifOrientation(const std::filesystem::path& file, int orientation) {
  const std::string turned = withExifOrientation(readBytes(file), orientation);
  // The assertion returns before the write, so a file that is no JPEG stays untouched.
  ASSERT_FALSE(turned.empty()) << "not a JPEG file: " << file;
  writeBytes(file, turned);
}

void writePhonePhoto(const std::filesystem::path& file) {
  const std::string make = "convert -size 8000x6000 xc:steelblue '" + file.string() + "'";
  ASSERT_EQ(std::system(make.c_str()), 0) << make;
  setExifOrientation(file, 6);
}

}  // namespace quarvesto::testing
