#include "standard_output.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <span>

#include "core/io_error.hpp"
#include "core/unique_fd.hpp"

namespace quarvesto::cli {

namespace {

// A closed standard output would let the next file opened take its number, and
// the output would go into that file. A folder opened for reading holds the
// place instead: writing to it fails, and so does opening /dev/stdout for `-`.
bool holdClosedStandardOutput() {
  if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) return false;
  const int held = ::open("/", O_RDONLY | O_DIRECTORY);
  if (held >= 0 && held != STDOUT_FILENO) {
    ::dup2(held, STDOUT_FILENO);
    ::close(held);
  }
  return true;
}

}  // namespace

StandardOutput::Buffer::Buffer() {
  setp(data_, data_ + sizeof data_);
}

void StandardOutput::Buffer::writeOut() {
  if (error_ == 0 && pptr() > pbase()) {
    // Through the program's one descriptor type, which retries interrupted and short writes;
    // standard output is only borrowed, never closed here.
    UniqueFd out(STDOUT_FILENO);
    error_ = out.writeFully(std::span<const char>(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    out.release();
  }
  // After a failure the rest is dropped: only the first error is told.
  setp(data_, data_ + sizeof data_);
}

StandardOutput::Buffer::int_type StandardOutput::Buffer::overflow(int_type c) {
  writeOut();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int StandardOutput::Buffer::sync() {
  writeOut();
  return error_ == 0 ? 0 : -1;
}

StandardOutput::StandardOutput() : previous_(std::cout.rdbuf(&buffer_)), wasClosed_(holdClosedStandardOutput()) {}

StandardOutput::~StandardOutput() {
  std::cout.rdbuf(previous_);
}

std::optional<std::string> StandardOutput::finish() {
  std::cout.flush();
  int error = buffer_.error();
  if (::close(STDOUT_FILENO) != 0 && error == 0 && errno != EINTR && !wasClosed_) error = errno;
  if (error == 0) return std::nullopt;
  return wasClosed_ ? "lo standard output è chiuso" : systemErrorText(error);
}

}  // namespace quarvesto::cli
