#include "archive_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <stdexcept>
#include <string>

#include "append_journal.hpp"
#include "shared_folder.hpp"
#include "unique_fd.hpp"

namespace quarvesto {

namespace {

enum class Access { Read, ReadWrite };

// The record size that does not fit is the caller's mistake, never the file's.
constexpr const char* kWrongSize = "scheda di dimensione errata per l'archivio";

// The file descriptor of one operation, closed by finish() after reading and
// by finishWritten() after writing.
class OpenFile {
 public:
  // Reading needs no write permission. A missing archive is created empty
  // either way, as the windows expect of a year opened for the first time.
  OpenFile(const std::filesystem::path& path, Access access) : path_(path) { open(access); }

  const UniqueFd& fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }

  std::size_t size() const {
    struct stat st {};
    if (::fstat(fd_.get(), &st) != 0) throw IoError("impossibile leggere la dimensione dell'archivio", path_, errno);
    return static_cast<std::size_t>(st.st_size);
  }

  // Whether this opening created the file.
  bool created() const { return created_; }

  // Waits for the lock. An archive that its holder removed meanwhile (a failed
  // append removes the archive it created) is left for the one now at its path.
  void lockForWriting() {
    for (;;) {
      if (const int error = fd_.waitForWriteLock(); error != 0)
        throw IoError("impossibile bloccare l'archivio", path_, error);
      struct stat held {};
      struct stat named {};
      if (::fstat(fd_.get(), &held) != 0) throw IoError("impossibile bloccare l'archivio", path_, errno);
      if (::stat(path_.c_str(), &named) == 0) {
        if (named.st_dev == held.st_dev && named.st_ino == held.st_ino) return;
      } else if (errno != ENOENT) {
        throw IoError("impossibile bloccare l'archivio", path_, errno);
      }
      fd_ = UniqueFd();
      open(Access::ReadWrite);
    }
  }

  // Takes the lock only when no other process holds it; says whether it did.
  bool tryLock() const {
    const int error = fd_.tryWriteLock();
    if (error != 0 && error != EAGAIN) throw IoError("impossibile bloccare l'archivio", path_, error);
    return error == 0;
  }

  void readAt(std::span<char> into, std::size_t offset) const {
    const ReadResult read = fd_.readFully(into, offset);
    if (read.error != 0) throw IoError("impossibile leggere l'archivio", path_, read.error);
    if (read.bytes < into.size()) throw IoError("l'archivio finisce dentro una scheda", path_);
  }

  void writeAt(std::span<const char> bytes, std::size_t offset) const {
    if (const int error = fd_.writeFully(bytes, offset); error != 0)
      throw IoError("impossibile scrivere l'archivio", path_, error);
  }

  void flushToDisk() const {
    if (const int error = fd_.sync(); error != 0)
      throw IoError("impossibile scrivere l'archivio sul disco", path_, error);
  }

  // Closing releases the lock too.
  void finish() {
    if (const int error = fd_.close(); error != 0) throw IoError("impossibile chiudere l'archivio", path_, error);
  }

  // Once what was written is on disk a failing close has lost nothing, and
  // the lock goes all the same: the write is done and is reported as done, so
  // that nobody makes it a second time.
  void finishWritten() { fd_.close(); }

 private:
  void open(Access access) {
    if (access == Access::Read) fd_ = UniqueFd(::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (access == Access::ReadWrite || (!fd_.isOpen() && errno == ENOENT)) openForWriting();
    if (!fd_.isOpen()) throw IoError("impossibile aprire l'archivio", path_, errno);
    struct stat st {};
    const int statError = ::fstat(fd_.get(), &st) == 0 ? 0 : errno;
    if (statError != 0 || !S_ISREG(st.st_mode)) {
      fd_ = UniqueFd();
      if (statError != 0) throw IoError("impossibile aprire l'archivio", path_, statError);
      throw IoError("l'archivio non è un file", path_);
    }
  }

  void openForWriting() {
    created_ = false;
    fd_ = UniqueFd(::open(path_.c_str(), O_RDWR | O_CLOEXEC));
    if (fd_.isOpen() || errno != ENOENT) return;
    fd_ = UniqueFd(::open(path_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    created_ = fd_.isOpen();
    if (created_) shareCreated();
    // A link to a missing file: the file it names is created, as always.
    if (!fd_.isOpen() && errno == EEXIST) fd_ = UniqueFd(::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
  }

  // A new archive in a folder its group shares is the group's.
  void shareCreated() {
    if (const int error = shared_folder::shareNewFile(fd_.get(), path_.parent_path()); error != 0) {
      fd_ = UniqueFd();
      ::unlink(path_.c_str());
      throw IoError("impossibile creare l'archivio", path_, error);
    }
  }

  std::filesystem::path path_;
  UniqueFd fd_;
  bool created_ = false;
};

// Puts back an archive that an append left longer than it was, when the
// journal of that append is there; `file` holds the lock, so that append is
// over. A journal that is not whole, or an archive shorter than the journal
// says, has nothing to undo; either way the journal goes.
std::optional<InterruptedAppend> restoreInterrupted(const OpenFile& file, const AppendJournal& journal) {
  const auto entry = journal.read();
  if (!entry) return std::nullopt;
  InterruptedAppend found{.sizeFound = file.size()};
  found.sizeRestored = found.sizeFound;
  if (entry->whole && found.sizeFound >= entry->earlierSize) {
    if (const int error = file.fd().truncate(entry->earlierSize); error != 0)
      throw IoError("impossibile ripristinare l'archivio", file.path(), error);
    file.writeAt(entry->overwritten, entry->earlierSize - entry->overwritten.size());
    file.flushToDisk();
    found.sizeRestored = entry->earlierSize;
  }
  journal.remove();
  return found;
}

// Writes a record's earlier bytes back over a write of it that failed. When
// that fails too, the record may be half old and half new: that is what the
// caller is told, rather than the first failure.
void putBack(const OpenFile& file, std::span<const char> earlier, std::size_t offset, std::size_t position) {
  int error = file.fd().writeFully(earlier, offset);
  if (error == 0) error = file.fd().sync();
  if (error != 0)
    throw IoError("impossibile ripristinare la scheda " + std::to_string(position) + " dopo una scrittura non riuscita",
                  file.path(), error);
}

// A block that stays in the processor's cache while its records are looked at.
constexpr std::size_t kBlockBytes = 1 << 17;

}  // namespace

bool isMissing(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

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
  file.readAt(bytes, (position - 1) * recordSize_);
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
    file.readAt(std::span<char>(block.data(), n * recordSize_), first * recordSize_);
    for (std::size_t i = 0; i < n; ++i)
      visit(first + i + 1, std::span<const char>(block.data() + i * recordSize_, recordSize_));
  }
  file.finish();
}

void ArchiveFile::forEachKept(const KeepRecord& keep, const Visitor& visit) const {
  OpenFile file(path_, Access::Read);
  scanInTwoLanes(
      file.size() / recordSize_, recordSize_,
      [&](char* data, std::size_t size, std::size_t offset) { file.readAt(std::span<char>(data, size), offset); }, keep,
      visit);
  file.finish();
}

void ArchiveFile::forEachAt(std::span<const std::size_t> positions, const Visitor& visit) const {
  OpenFile file(path_, Access::Read);
  const std::size_t total = file.size() / recordSize_;
  std::vector<char> bytes(recordSize_);
  for (const std::size_t position : positions) {
    if (position < 1 || position > total)
      throw IoError("la scheda " + std::to_string(position) + " non è in archivio", path_);
    file.readAt(bytes, (position - 1) * recordSize_);
    visit(position, bytes);
  }
  file.finish();
}

void ArchiveFile::write(std::size_t position, std::span<const char> bytes) const {
  if (bytes.size() != recordSize_) throw std::logic_error(kWrongSize);
  OpenFile file(path_, Access::ReadWrite);
  const AppendJournal journal(path_);
  file.lockForWriting();
  restoreInterrupted(file, journal);
  if (position < 1 || position > file.size() / recordSize_)
    throw IoError("la scheda " + std::to_string(position) + " non è in archivio", path_);
  const std::size_t offset = (position - 1) * recordSize_;
  std::vector<char> earlier(recordSize_);
  file.readAt(earlier, offset);
  try {
    file.writeAt(bytes, offset);
    file.flushToDisk();
  } catch (const IoError&) {
    // A record half old and half new would be worse than the old one.
    putBack(file, earlier, offset, position);
    throw;
  }
  file.finishWritten();
}

std::size_t ArchiveFile::append(std::span<const char> bytes) const {
  if (bytes.size() != recordSize_) throw std::logic_error(kWrongSize);
  return appendAll(bytes);
}

std::size_t ArchiveFile::appendAll(std::span<const char> bytes) const {
  if (bytes.size() % recordSize_ != 0) throw std::logic_error(kWrongSize);
  std::size_t handed = 0;
  return appendFrom([&](std::span<char> block) {
    const std::size_t n = std::min(bytes.size() - handed, block.size() / recordSize_ * recordSize_);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(handed), n, block.begin());
    handed += n;
    return n;
  });
}

std::size_t ArchiveFile::appendFrom(const Producer& fill) const {
  ArchiveAppend append(*this);
  try {
    std::vector<char> block(std::max<std::size_t>(1, kBlockBytes / recordSize_) * recordSize_);
    for (std::size_t filled; (filled = fill(block)) > 0;) {
      if (filled > block.size()) throw std::logic_error(kWrongSize);
      append.add(std::span<const char>(block.data(), filled));
    }
    return append.commit();
  } catch (...) {
    append.cutBack();
    throw;
  }
}

std::optional<InterruptedAppend> ArchiveFile::restoreInterruptedAppend() const {
  if (isMissing(journalPath(path_)) || isMissing(path_)) return std::nullopt;
  OpenFile file(path_, Access::ReadWrite);
  const AppendJournal journal(path_);
  if (!file.tryLock()) return InterruptedAppend{.inProgress = true};
  auto found = restoreInterrupted(file, journal);
  file.finishWritten();
  return found;
}

struct ArchiveAppend::State {
  State(const ArchiveFile& archive)
      : file(archive.path(), Access::ReadWrite), journal(archive.path()), recordSize(archive.recordSize()) {
    file.lockForWriting();
    restoreInterrupted(file, journal);
    earlierSize = file.size();
    start = earlierSize / recordSize * recordSize;
    offset = start;
    cutShort.resize(earlierSize - start);
    file.readAt(cutShort, start);
  }

  void write() {
    if (pending.empty()) return;
    if (!journalWritten) {
      journalWritten = true;
      journal.write(earlierSize, cutShort);
    }
    file.writeAt(pending, offset);
    offset += pending.size();
    pending.clear();
  }

  // Whatever went wrong, the file goes back to what it was before the append,
  // and an archive the append created goes away; the journal goes only once
  // that is on disk. Returns 0 or the error number of the step that failed,
  // which leaves the journal for the next writer. Only calls that are safe in
  // a signal handler.
  int restore() noexcept {
    const UniqueFd& fd = file.fd();
    int error = fd.truncate(earlierSize);
    if (error == 0) error = fd.writeFully(cutShort, start);
    if (error == 0) error = fd.sync();
    if (error != 0) return error;
    if (file.created() && earlierSize == 0) ::unlink(file.path().c_str());
    return journalWritten ? journal.removeNow() : 0;
  }

  OpenFile file;
  AppendJournal journal;
  std::size_t recordSize;
  std::size_t earlierSize = 0;
  // Where the first record goes, and the bytes a cut-short write left there.
  std::size_t start = 0;
  std::size_t offset = 0;
  std::vector<char> cutShort;
  std::vector<char> pending;
  // Set before the journal is written, so that a signal handler removes a
  // journal begun.
  std::atomic<bool> journalWritten = false;
  // Committed or cut back: nothing more to do.
  bool ended = false;
};

ArchiveAppend::ArchiveAppend(const ArchiveFile& file) : state_(std::make_unique<State>(file)) {}

ArchiveAppend::ArchiveAppend(ArchiveAppend&&) noexcept = default;

// An append let go without commit() or cutBack() has nobody to tell when the
// file cannot be put back: the journal it leaves then lets the next writer do it.
ArchiveAppend::~ArchiveAppend() {
  if (state_ && !state_->ended) state_->restore();
}

void ArchiveAppend::add(std::span<const char> records) {
  if (records.size() % state_->recordSize != 0) throw std::logic_error(kWrongSize);
  state_->pending.insert(state_->pending.end(), records.begin(), records.end());
  if (state_->pending.size() >= kBlockBytes) state_->write();
}

std::size_t ArchiveAppend::commit() {
  state_->write();
  state_->file.flushToDisk();
  // Once the journal is gone for good the records stay: only then are they reported.
  if (state_->journalWritten) state_->journal.remove();
  state_->ended = true;
  state_->file.finishWritten();
  return state_->start / state_->recordSize + 1;
}

void ArchiveAppend::cutBack() {
  if (state_->ended) return;
  state_->ended = true;
  if (const int error = state_->restore(); error != 0)
    throw IoError("impossibile ripristinare l'archivio dopo un'aggiunta non riuscita", state_->file.path(), error);
}

bool ArchiveAppend::abandon() noexcept {
  return state_->restore() == 0;
}

}  // namespace quarvesto
