#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <filesystem>
#include <optional>

namespace quarvesto::reports {

// The bytes of a picture file, and its suffix as the first guess at its format.
struct PictureBytes {
  QByteArray bytes;
  QByteArray suffix;
};

// The bytes of a picture file the program reads: a regular file once its links
// are followed, of no more bytes than a picture may hold. A pipe, a device or
// a folder is never read nor waited for: nullopt, as for a file that cannot be
// read.
std::optional<PictureBytes> readPictureBytes(const std::filesystem::path& file);

// The picture, turned upright as its EXIF orientation says (phones store
// portraits on their side) and decoded whatever its pixel size, as long as the
// machine can hold it; a null image when it is no picture. With `atMost`
// valid, a picture larger than that is decoded at the size that fits it,
// proportions kept, at a fraction of the time and memory a phone's photo takes
// whole.
QImage decodePicture(const PictureBytes& picture, QSize atMost = {});

// readPictureBytes() then decodePicture().
QImage readPictureFile(const std::filesystem::path& file, QSize atMost = {});

}  // namespace quarvesto::reports
