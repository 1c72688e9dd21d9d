#include "employees/photo_store.hpp"

#include <gtest/gtest.h>

#include <QImage>

#include "support/phone_photo.hpp"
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

// A photo on its side (EXIF orientation 6) is fitted upright: decoded on its
// side at the size that, turned, fits; never enlarged.
TEST(PhotoStore, APictureIsDecodedUprightAtMostAsLargeAsAsked) {
  TempFolder temp;
  const auto phone = temp / "telefono.jpg";
  writePhonePhoto(phone);
  const auto small = temp / "piccola.png";
  ASSERT_TRUE(QImage(QSize(200, 100), QImage::Format_RGB32).save(QString::fromStdString(small.string())));
  const struct {
    std::filesystem::path file;
    QSize atMost;
    QSize decoded;
  } kCases[] = {
      {phone, {}, {6000, 8000}},       {phone, {307, 394}, {295, 394}}, {phone, {2000, 2000}, {1500, 2000}},
      {small, {307, 394}, {200, 100}}, {small, {100, 100}, {100, 50}},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(photo_store::readPicture(c.file, c.atMost).size(), c.decoded) << c.file << ' ' << c.atMost.width();
}

}  // namespace
}  // namespace quarvesto::testing
