#include "file_lock.hpp"

#include <fcntl.h>

#include <cerrno>

namespace quarvesto {

namespace {

int takeWriteLock(int fd, int command) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  while (::fcntl(fd, command, &lock) != 0) {
    // Some systems say EACCES where the lock is held by another process.
    if (errno != EINTR) return command == F_SETLK && errno == EACCES ? EAGAIN : errno;
  }
  return 0;
}

}  // namespace

int waitForWriteLock(int fd) {
  return takeWriteLock(fd, F_SETLKW);
}

int tryWriteLock(int fd) {
  return takeWriteLock(fd, F_SETLK);
}

}  // namespace quarvesto
