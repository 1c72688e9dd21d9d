/*
 * Gathers fixed-size records in memory, writes them to a temporary file in blocks of about 1 MiB
 * and reads them back in order. Writes and reads go by their own offsets, written_ and
 * readOffset_, not by the descriptor's position. Each record put must be recordSize_ bytes long,
 * as fill works out what is left from count_.
 */
#include "record_spool.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/io_error.hpp"

namespace quarvesto::cli {

namespace {

std::filesystem::path temporaryFolder() {
  std::error_code ec;
  const auto folder = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path("/tmp") : folder;
}

}  // namespace

RecordSpool::RecordSpool(std::size_t recordSize) : recordSize_(recordSize) {
  const auto folder = temporaryFolder();
  fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  // EISDIR comes from a kernel that does not know O_TMPFILE and sees a folder opened for writing.
  if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
    // A file system without nameless files: a named one, unlinked at once.
    std::string name = (folder / "quarvesto-XXXXXX").string();
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd_ >= 0) ::unlink(name.c_str());
  }
  if (fd_ < 0) throw IoError("impossibile creare un file temporaneo in", folder, errno);
}

RecordSpool::~RecordSpool() {
  ::close(fd_);
}

void RecordSpool::put(std::span<const char> record) {
  constexpr std::size_t kBlockBytes = 1 << 20;
  pending_.insert(pending_.end(), record.begin(), record.end());
  ++count_;
  if (pending_.size() >= kBlockBytes) flush();
}

void RecordSpool::flush() {
  for (std::size_t done = 0; done < pending_.size();) {
    const ssize_t n =
        ::pwrite(fd_, pending_.data() + done, pending_.size() - done, static_cast<off_t>(written_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw IoError("impossibile scrivere un file temporaneo in", temporaryFolder(), n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  // Reached only with the whole block written: after a throw the next flush repeats the same bytes
  // at the same offsets.
  written_ += pending_.size();
  pending_.clear();
}

std::size_t RecordSpool::fill(std::span<char> block) {
  flush();
  const std::size_t left = count_ * recordSize_ - readOffset_;
  // With 300-byte records and a 1000-byte block, four records come back as 900 bytes, 300, then 0.
  // A block shorter than one record also gives 0.
  const std::size_t wanted = std::min(left, block.size() / recordSize_ * recordSize_);
  for (std::size_t done = 0; done < wanted;) {
    const ssize_t n = ::pread(fd_, block.data() + done, wanted - done, static_cast<off_t>(readOffset_ + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw IoError("impossibile leggere un file temporaneo in", temporaryFolder(), n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  readOffset_ += wanted;
  return wanted;
}

}  // namespace quarvesto::cli
