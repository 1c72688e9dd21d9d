#include "append_journal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "io_error.hpp"

namespace quarvesto {

namespace {

// "LENGTH COUNT\n" and then the COUNT bytes written over. No journal is larger
// than its first line and one record.
constexpr std::size_t kLargestJournal = 1 << 16;

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Reads a decimal number at `text` up to `stop`; nullopt when there is none.
std::optional<std::size_t> numberBefore(std::string_view& text, char stop) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() || end == text.data() + text.size() || *end != stop)
    return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  return value;
}

// Flushes a folder's entries to disk. A file system that cannot flush a
// folder (some network shares say EINVAL) has flushed the journal itself.
bool flushFolder(int folder) {
  return ::fsync(folder) == 0 || errno == EINVAL || errno == ENOTSUP;
}

}  // namespace

std::filesystem::path journalPath(const std::filesystem::path& archive) {
  return std::filesystem::path(archive).concat(".journal");
}

AppendJournal::AppendJournal(const std::filesystem::path& archive)
    : path_(journalPath(archive)), name_(path_.filename().string()) {
  const auto folder = archive.has_parent_path() ? archive.parent_path() : std::filesystem::path(".");
  folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) throw IoError("impossibile aprire la cartella dell'archivio", folder, errno);
}

AppendJournal::~AppendJournal() {
  ::close(folder_);
}

std::optional<JournalEntry> AppendJournal::read() const {
  const int fd = ::openat(folder_, name_.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) return std::nullopt;
  if (fd < 0) throw IoError("impossibile leggere il file di ripristino", path_, errno);
  std::string content(kLargestJournal + 1, '\0');
  std::size_t size = 0;
  while (size < content.size()) {
    const ssize_t n = ::read(fd, content.data() + size, content.size() - size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const int error = errno;
      ::close(fd);
      throw IoError("impossibile leggere il file di ripristino", path_, error);
    }
    if (n == 0) break;
    size += static_cast<std::size_t>(n);
  }
  ::close(fd);
  std::string_view text(content.data(), size);
  JournalEntry entry;
  const auto earlierSize = numberBefore(text, ' ');
  const auto count = earlierSize ? numberBefore(text, '\n') : std::nullopt;
  if (!count || text.size() != *count || *count > *earlierSize) return entry;
  entry.whole = true;
  entry.earlierSize = *earlierSize;
  entry.overwritten.assign(text.begin(), text.end());
  return entry;
}

void AppendJournal::write(std::size_t earlierSize, std::span<const char> overwritten) const {
  std::string content = std::to_string(earlierSize) + ' ' + std::to_string(overwritten.size()) + '\n';
  content.append(overwritten.begin(), overwritten.end());
  const int fd = ::openat(folder_, name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) throw IoError("impossibile creare il file di ripristino", path_, errno);
  int failure = 0;
  if (!writeAll(fd, content.data(), content.size()) || ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0 && !flushFolder(folder_)) failure = errno;
  if (failure != 0) {
    ::unlinkat(folder_, name_.c_str(), 0);
    throw IoError("impossibile scrivere il file di ripristino", path_, failure);
  }
}

void AppendJournal::remove() const {
  if (!removeNow()) throw IoError("impossibile togliere il file di ripristino", path_, errno);
}

bool AppendJournal::removeNow() const noexcept {
  if (::unlinkat(folder_, name_.c_str(), 0) != 0 && errno != ENOENT) return false;
  return flushFolder(folder_);
}

}  // namespace quarvesto
