#include "archive_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "file_lock.hpp"

namespace quarvesto {

namespace {

enum class Access { Read, ReadWrite };

// The file descriptor of one operation; closing is checked by finish().
class OpenFile {
 public:
  // Reading needs no write permission. A missing archive is created empty
  // either way, as the windows expect of a year opened for the first time.
  OpenFile(const std::filesystem::path& path, Access access) : path_(path) {
    if (access == Access::Read) fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (access == Access::ReadWrite || (fd_ < 0 && errno == ENOENT))
      fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) throw IoError("impossibile aprire l'archivio", path_, errno);
    struct stat st {};
    const int statError = ::fstat(fd_, &st) == 0 ? 0 : errno;
    if (statError != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd_);
      fd_ = -1;
      if (statError != 0) throw IoError("impossibile aprire l'archivio", path_, statError);
      throw IoError("l'archivio non è un file", path_);
    }
  }
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }

  std::size_t size() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw IoError("impossibile leggere la dimensione dell'archivio", path_, errno);
    return static_cast<std::size_t>(st.st_size);
  }

  void lock() const {
    if (const int error = waitForWriteLock(fd_); error != 0)
      throw IoError("impossibile bloccare l'archivio", path_, error);
  }

  void readAt(char* data, std::size_t size, std::size_t offset) const {
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::pread(fd_, data + done, size - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) throw IoError("impossibile leggere l'archivio", path_, errno);
      if (n == 0) throw IoError("l'archivio finisce dentro una scheda", path_);
      done += static_cast<std::size_t>(n);
    }
  }

  void writeAt(const char* data, std::size_t size, std::size_t offset) const {
    std::size_t done = 0;
    while (done < size) {
      const ssize_t n = ::pwrite(fd_, data + done, size - done, static_cast<off_t>(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw IoError("impossibile scrivere l'archivio", path_, n < 0 ? errno : EIO);
      done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd_) != 0) throw IoError("impossibile scrivere l'archivio sul disco", path_, errno);
  }

  // Closing releases the lock too.
  void finish() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw IoError("impossibile chiudere l'archivio", path_, errno);
  }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

constexpr std::size_t kBlockBytes = 1 << 20;

}  // namespace

ArchiveFile::ArchiveFile(std::filesystem::path path, std::size_t recordSize)
    : path_(std::move(path)), recordSize_(recordSize) {}

std::size_t ArchiveFile::count() const {
  OpenFile file(path_, Access::Read);
  const std::size_t n = file.size() / recordSize_;
  file.finish();
  return n;
}

std::vector<char> ArchiveFile::read(std::size_t position) const {
  OpenFile file(path_, Access::Read);
  if (position < 1 || position > file.size() / recordSize_)
    throw IoError("la scheda " + std::to_string(position) + " non è in archivio", path_);
  std::vector<char> bytes(recordSize_);
  file.readAt(bytes.data(), recordSize_, (position - 1) * recordSize_);
  file.finish();
  return bytes;
}

void ArchiveFile::forEach(const Visitor& visit) const {
  OpenFile file(path_, Access::Read);
  const std::size_t total = file.size() / recordSize_;
  const std::size_t perBlock = std::max<std::size_t>(1, kBlockBytes / recordSize_);
  std::vector<char> block(perBlock * recordSize_);
  for (std::size_t first = 0; first < total; first += perBlock) {
    const std::size_t n = std::min(perBlock, total - first);
    file.readAt(block.data(), n * recordSize_, first * recordSize_);
    for (std::size_t i = 0; i < n; ++i)
      visit(first + i + 1, std::span<const char>(block.data() + i * recordSize_, recordSize_));
  }
  file.finish();
}

void ArchiveFile::write(std::size_t position, std::span<const char> bytes) const {
  if (bytes.size() != recordSize_) throw IoError("scheda di dimensione errata per l'archivio", path_);
  OpenFile file(path_, Access::ReadWrite);
  file.lock();
  if (position < 1 || position > file.size() / recordSize_)
    throw IoError("la scheda " + std::to_string(position) + " non è in archivio", path_);
  file.writeAt(bytes.data(), recordSize_, (position - 1) * recordSize_);
  file.finish();
}

std::size_t ArchiveFile::append(std::span<const char> bytes) const {
  if (bytes.size() != recordSize_) throw IoError("scheda di dimensione errata per l'archivio", path_);
  return appendAll(bytes);
}

std::size_t ArchiveFile::appendAll(std::span<const char> bytes) const {
  if (bytes.size() % recordSize_ != 0) throw IoError("scheda di dimensione errata per l'archivio", path_);
  OpenFile file(path_, Access::ReadWrite);
  file.lock();
  const std::size_t position = file.size() / recordSize_ + 1;
  file.writeAt(bytes.data(), bytes.size(), (position - 1) * recordSize_);
  file.finish();
  return position;
}

}  // namespace quarvesto
