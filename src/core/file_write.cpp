#include "file_write.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "io_error.hpp"

namespace quarvesto {

void writeAllSyncAndClose(int fd, std::string_view content, const std::filesystem::path& path) {
  const auto fail = [&](const char* what, int error) {
    ::close(fd);
    throw IoError(what, path, error);
  };
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("impossibile scrivere il file", n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) fail("impossibile scrivere il file sul disco", errno);
  if (::close(fd) != 0) throw IoError("impossibile chiudere il file", path, errno);
}

void replaceFileContent(const std::filesystem::path& path, std::string_view content) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw IoError("impossibile creare il file", path, errno);
  writeAllSyncAndClose(fd, content, path);
}

}  // namespace quarvesto
