#pragma once

namespace quarvesto {

// Waits until this process holds the advisory write lock over the whole open
// file `fd` (released when the file is closed). Returns 0, or the system's
// error number when the lock cannot be had.
int waitForWriteLock(int fd);

// Takes the same lock without waiting: returns 0 when this process holds it,
// EAGAIN when another process does, or the system's error number.
int tryWriteLock(int fd);

}  // namespace quarvesto
