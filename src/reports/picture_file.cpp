#include "reports/picture_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <optional>
#include <span>

#include "core/unique_fd.hpp"

namespace quarvesto::reports {

namespace {

constexpr long long kMegabyte = 1024 * 1024;

// Qt refuses pictures above 128 MB of pixels, less than a 48-megapixel phone
// photo needs (192 MB). A quarter of the machine's memory, never less than
// 512 MB, keeps a forged header from taking the machine while every real photo
// is read.
int allocationLimitMegabytes() {
  static const int limit = [] {
    constexpr long long kLeast = 512;
    const long long pages = ::sysconf(_SC_PHYS_PAGES);
    const long long pageSize = ::sysconf(_SC_PAGE_SIZE);
    const long long quarter = pages > 0 && pageSize > 0 ? pages / 4 * pageSize / kMegabyte : 0;
    return static_cast<int>(std::clamp(quarter, kLeast, 1LL << 30));
  }();
  return limit;
}

// The bytes of a regular file (links followed) of at most `limit` bytes. A
// pipe, a device or a folder is never read: opening does not wait for a
// writer and nothing is read from it.
std::optional<QByteArray> regularFileBytes(const std::filesystem::path& file, long long limit) {
  const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.isOpen()) return std::nullopt;
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > limit) return std::nullopt;
  QByteArray bytes(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
  const ReadResult read = fd.readFully(std::span<char>(bytes.data(), static_cast<std::size_t>(bytes.size())));
  // A file cut meanwhile, or one that fails half way, is decoded as far as it goes.
  bytes.truncate(static_cast<qsizetype>(read.bytes));
  return bytes;
}

// The size to decode at so that the picture, once upright, fits `atMost`:
// its own when it fits already. The reader scales before it turns the picture
// upright, so a photo stored on its side is fitted on its side.
QSize decodedSize(const QImageReader& reader, QSize atMost) {
  const QSize stored = reader.size();
  if (!stored.isValid()) return {};
  const bool onItsSide = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
  const QSize upright = onItsSide ? stored.transposed() : stored;
  if (upright.width() <= atMost.width() && upright.height() <= atMost.height()) return {};
  const QSize fitted = upright.scaled(atMost, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
  return onItsSide ? fitted.transposed() : fitted;
}

}  // namespace

std::optional<PictureBytes> readPictureBytes(const std::filesystem::path& file) {
  std::optional<QByteArray> bytes = regularFileBytes(file, allocationLimitMegabytes() * kMegabyte);
  if (!bytes) return std::nullopt;
  return PictureBytes{std::move(*bytes), QByteArray::fromStdString(file.extension().string()).mid(1).toLower()};
}

QImage decodePicture(const PictureBytes& picture, QSize atMost) {
  QImageReader::setAllocationLimit(allocationLimitMegabytes());
  QByteArray bytes = picture.bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, picture.suffix);
  reader.setAutoTransform(true);
  if (atMost.isValid()) reader.setScaledSize(decodedSize(reader, atMost));
  return reader.read();
}

QImage readPictureFile(const std::filesystem::path& file, QSize atMost) {
  const std::optional<PictureBytes> picture = readPictureBytes(file);
  return picture ? decodePicture(*picture, atMost) : QImage();
}

}  // namespace quarvesto::reports
