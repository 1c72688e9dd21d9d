/*
 * Reads and writes photo files, leaving the decoding to the picture functions of reports and
 * encoding images as JPEG itself. An image is encoded completely in memory before its target is
 * touched, so a failed encoding cannot damage the photo already there. Numbered photos are written
 * through writePhotoBytes(), which makes the folder and checks the target, while writeJpeg() goes
 * straight to the path it is given.
 */
#include "employees/photo_store.hpp"

#include <sys/stat.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <string_view>
#include <system_error>

#include "core/file_write.hpp"
#include "core/io_error.hpp"
#include "core/shared_folder.hpp"
#include "reports/picture_file.hpp"
#include "ui/access_failure.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto::photo_store {

namespace {

constexpr int kJpegQuality = 90;

void makePhotosFolder(const ProgramFolder& folder) {
  std::error_code failure;
  shared_folder::makeFolders(folder.photosFolder(), failure);
  if (failure) throw IoError("impossibile creare la cartella delle foto", folder.photosFolder(), failure.value());
}

QByteArray jpegBytes(const QImage& picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpg");
  writer.setQuality(kJpegQuality);
  if (!writer.write(picture))
    throw JpegError("impossibile codificare la foto in formato JPEG (" + ui::toUtf8(writer.errorString()) + ")");
  return bytes;
}

// The view copies nothing, so the array must outlive it. Passing the temporary from jpegBytes()
// works because it lives until the whole replaceFileContent() call has ended.
std::string_view view(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

}  // namespace

QImage readPicture(const std::filesystem::path& file, QSize atMost) {
  return reports::readPictureFile(file, atMost);
}

std::optional<reports::PictureBytes> readPhotoBytes(const ProgramFolder& folder, std::size_t n) {
  try {
    makePhotosFolder(folder);
  } catch (const IoError& failure) {
    // Without the folder there is no photo to read.
    ui::logFailure(nullptr, failure);
    return std::nullopt;
  }
  return reports::readPictureBytes(folder.photoFile(n));
}

QImage readPhoto(const ProgramFolder& folder, std::size_t n, QSize atMost) {
  const std::optional<reports::PictureBytes> photo = readPhotoBytes(folder, n);
  return photo ? reports::decodePicture(*photo, atMost) : QImage();
}

void writeJpeg(const std::filesystem::path& file, const QImage& picture) {
  replaceFileContent(file, view(jpegBytes(picture)));
}

void writePhoto(const ProgramFolder& folder, std::size_t n, const QImage& picture) {
  writePhotoBytes(folder, n, jpegBytes(picture));
}

void writePhotoBytes(const ProgramFolder& folder, std::size_t n, const QByteArray& bytes) {
  makePhotosFolder(folder);
  const std::filesystem::path file = folder.photoFile(n);
  // A pipe or a device where the photo belongs is not written into.
  struct stat existing {};
  // When the photo does not exist yet stat() fails, and the write goes on to create it. A symbolic
  // link is judged by its target, since stat() follows links.
  if (::stat(file.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) throw IoError("la foto non è un file", file);
  replaceFileContent(file, view(bytes));
}

}  // namespace quarvesto::photo_store
