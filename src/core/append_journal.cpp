#include "append_journal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "io_error.hpp"
#include "shared_folder.hpp"

namespace quarvesto {

namespace {

// "LENGTH COUNT\n" and then the COUNT bytes written over. No journal is larger
// than its first line and one record.
constexpr std::size_t kLargestJournal = 1 << 16;

// Reads a decimal number at `text` up to `stop`; nullopt when there is none.
std::optional<std::size_t> numberBefore(std::string_view& text, char stop) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data() || end == text.data() + text.size() || *end != stop)
    return std::nullopt;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
  return value;
}

// Flushes a folder's entries to disk; returns 0 or the error number. A file
// system that cannot flush a folder (some network shares say EINVAL) has
// flushed the journal itself.
int flushFolder(const UniqueFd& folder) {
  const int error = folder.sync();
  return error == EINVAL || error == ENOTSUP ? 0 : error;
}

}  // namespace

std::filesystem::path journalPath(const std::filesystem::path& archive) {
  return std::filesystem::path(archive).concat(".journal");
}

AppendJournal::AppendJournal(const std::filesystem::path& archive)
    : path_(journalPath(archive)), name_(path_.filename().string()) {
  const auto folder = archive.has_parent_path() ? archive.parent_path() : std::filesystem::path(".");
  folder_ = UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder_.isOpen()) throw IoError("impossibile aprire la cartella dell'archivio", folder, errno);
}

std::optional<JournalEntry> AppendJournal::read() const {
  const UniqueFd file(::openat(folder_.get(), name_.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!file.isOpen() && errno == ENOENT) return std::nullopt;
  if (!file.isOpen()) throw IoError("impossibile leggere il file di ripristino", path_, errno);
  std::string content(kLargestJournal + 1, '\0');
  const ReadResult read = file.readFully(content);
  if (read.error != 0) throw IoError("impossibile leggere il file di ripristino", path_, read.error);
  std::string_view text(content.data(), read.bytes);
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
  UniqueFd file(::openat(folder_.get(), name_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (!file.isOpen()) throw IoError("impossibile creare il file di ripristino", path_, errno);
  // Whoever of the group appends next may have to roll it back and remove it.
  int failure = shared_folder::shareNewFile(file.get(), path_.parent_path());
  if (failure == 0) failure = file.writeFully(content);
  if (failure == 0) failure = file.sync();
  if (const int closed = file.close(); failure == 0) failure = closed;
  if (failure == 0) failure = flushFolder(folder_);
  if (failure != 0) {
    ::unlinkat(folder_.get(), name_.c_str(), 0);
    throw IoError("impossibile scrivere il file di ripristino", path_, failure);
  }
}

void AppendJournal::remove() const {
  if (const int error = removeNow(); error != 0)
    throw IoError("impossibile togliere il file di ripristino", path_, error);
}

int AppendJournal::removeNow() const noexcept {
  if (::unlinkat(folder_.get(), name_.c_str(), 0) != 0 && errno != ENOENT) return errno;
  return flushFolder(folder_);
}

}  // namespace quarvesto
