#include "employees/photo_store.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include "support/temp_folder.hpp"

namespace quarvesto::testing {
namespace {

// A picture JPEG cannot hold is not a file that could not be written: it has
// its own error, and the file already there stays as it was.
TEST(PhotoStore, APictureThatCannotBeEncodedHasItsOwnError) {
  TempFolder temp;
  const auto file = temp / "Foto.jpg";
  writeBytes(file, "earlier");
  EXPECT_THROW(photo_store::writeJpeg(file, QImage()), photo_store::JpegError);
  EXPECT_EQ(readBytes(file), "earlier");
}

}  // namespace
}  // namespace quarvesto::testing
