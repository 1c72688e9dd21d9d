#include "file_lock.hpp"

#include <fcntl.h>

#include <cerrno>

namespace quarvesto {

int waitForWriteLock(int fd) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  while (::fcntl(fd, F_SETLKW, &lock) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

}  // namespace quarvesto
