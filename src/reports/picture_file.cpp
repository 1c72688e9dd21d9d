#include "reports/picture_file.hpp"

#include <unistd.h>

#include <QFile>
#include <QImageReader>
#include <algorithm>

namespace quarvesto::reports {

namespace {

// Qt refuses pictures above 128 MB of pixels, less than a 48-megapixel phone
// photo needs (192 MB). A quarter of the machine's memory, never less than
// 512 MB, keeps a forged header from taking the machine while every real photo
// is read.
int allocationLimitMegabytes() {
  constexpr long long kMegabyte = 1024 * 1024;
  constexpr long long kLeast = 512;
  const long long pages = ::sysconf(_SC_PHYS_PAGES);
  const long long pageSize = ::sysconf(_SC_PAGE_SIZE);
  const long long quarter = pages > 0 && pageSize > 0 ? pages / 4 * pageSize / kMegabyte : 0;
  return static_cast<int>(std::clamp(quarter, kLeast, 1LL << 30));
}

}  // namespace

QImage readPictureFile(const std::filesystem::path& file) {
  static const int limit = allocationLimitMegabytes();
  QImageReader::setAllocationLimit(limit);
  QImageReader reader(QFile::decodeName(file.c_str()));
  reader.setAutoTransform(true);
  return reader.read();
}

}  // namespace quarvesto::reports
