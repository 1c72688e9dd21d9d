#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "core/program_folder.hpp"
#include "reports/picture_file.hpp"

// The employees' photos on disk: Anagrafica/Scheda_Dipendente_<n>.jpg for
// record n, and pictures the user exports or imports.
namespace quarvesto::photo_store {

// The picture in a JPEG or bitmap file (or any other format the program
// reads); a null image when it cannot be read. With `atMost` valid, a larger
// picture is decoded at the size that fits it: what a box or a page shows.
QImage readPicture(const std::filesystem::path& file, QSize atMost = {});

// The bytes of photo n, the Anagrafica folder made first when it is missing;
// nullopt when there is no such photo or it cannot be read.
std::optional<reports::PictureBytes> readPhotoBytes(const ProgramFolder& folder, std::size_t n);
// Photo n decoded (readPicture()); a null image when there is no such photo or
// it cannot be read.
QImage readPhoto(const ProgramFolder& folder, std::size_t n, QSize atMost = {});

// A picture that cannot be encoded as JPEG (Qt's JPEG plugin missing from the
// installation, an empty picture): no file is at fault.
class JpegError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes `picture` as a JPEG file, whole or not at all: on a failure the file
// already at `file` is left as it was. Raises JpegError when the picture
// cannot be encoded, IoError naming `file` when it cannot be written.
void writeJpeg(const std::filesystem::path& file, const QImage& picture);

// Writes `picture` as photo n, the Anagrafica folder made first when it is
// missing. Raises JpegError as writeJpeg(), IoError naming what could not be
// written, also when photo n is there but is not a regular file (a folder, a
// pipe, a device).
void writePhoto(const ProgramFolder& folder, std::size_t n, const QImage& picture);
// Writes photo n as the bytes of a photo file, as writePhoto() writes its JPEG.
void writePhotoBytes(const ProgramFolder& folder, std::size_t n, const QByteArray& bytes);

}  // namespace quarvesto::photo_store
