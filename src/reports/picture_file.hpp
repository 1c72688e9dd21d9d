#pragma once

#include <QImage>
#include <filesystem>

namespace quarvesto::reports {

// The picture in a JPEG, bitmap or other image file the program reads, turned
// upright as its EXIF orientation says (phones store portraits on their side)
// and read whatever its pixel size, as long as the machine can hold it. A null
// image when the file cannot be read, and for anything that is not a regular
// file once its links are followed (a pipe, a device): such a file is never
// waited for.
QImage readPictureFile(const std::filesystem::path& file);

}  // namespace quarvesto::reports
