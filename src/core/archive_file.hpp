#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "io_error.hpp"
#include "record.hpp"
#include "record_filter.hpp"
#include "two_lane_scan.hpp"

namespace quarvesto {

// Whether nothing at all stands at `path`; a path that cannot be reached
// (no permission, a loop of links) is not missing: opening it tells why.
bool isMissing(const std::filesystem::path& path);

// What an append that did not end (its program killed, the power cut) left
// behind: the archive's length when it was found and once put back.
struct InterruptedAppend {
  // Its appender still holds the lock: nothing was done.
  bool inProgress = false;
  std::size_t sizeFound = 0;
  std::size_t sizeRestored = 0;
};

// A flat file of fixed-size records without header. Record n (1-based) starts
// at (n - 1) * recordSize; bytes after the last whole record do not count.
// Every operation opens the file (creating it empty when missing), works and
// closes it again; every failure of the file raises IoError, bytes that are not
// whole records std::logic_error. Counting and reading open the file read-only,
// so a file that may not be written can still be read. A write is reported as
// done once its bytes are on disk, even when the close after it fails.
class ArchiveFile {
 public:
  using Visitor = std::function<void(std::size_t position, std::span<const char> bytes)>;
  // Fills the start of `block` with whole records and says how many bytes it
  // filled; 0 when there are no more.
  using Producer = std::function<std::size_t(std::span<char> block)>;

  ArchiveFile(std::filesystem::path path, std::size_t recordSize);

  const std::filesystem::path& path() const { return path_; }
  std::size_t recordSize() const { return recordSize_; }

  std::size_t count() const;
  std::vector<char> read(std::size_t position) const;
  // Streams records 1..count in file order, a block at a time.
  void forEach(const Visitor& visit) const;
  // Streams the records `keep` wants in file order; `keep` must be safe to
  // call from a second thread, which may read and test half of the blocks.
  void forEachKept(const KeepRecord& keep, const Visitor& visit) const;
  // Visits the records at `positions`, in that order, through one opening.
  void forEachAt(std::span<const std::size_t> positions, const Visitor& visit) const;
  // Overwrites record `position`; on return the bytes are on disk. When the
  // write fails the record's earlier bytes are put back; when that fails too,
  // the IoError says that the record could not be put back.
  void write(std::size_t position, std::span<const char> bytes) const;
  // Writes after the last whole record under an advisory lock, so that two
  // programs appending to one shared file both keep their record. Returns the
  // new record's position; on return the bytes are on disk.
  std::size_t append(std::span<const char> bytes) const;
  // Appends several records (their bytes one after another) under one lock and
  // one flush to disk. Returns the position of the first.
  std::size_t appendAll(std::span<const char> bytes) const;
  // Appends every record `fill` produces, a block at a time, under one lock
  // and one flush to disk. All or nothing: on any failure, the producer's
  // included, the file is cut back to its length before the call (see
  // ArchiveAppend::cutBack). Returns the position of the first record.
  std::size_t appendFrom(const Producer& fill) const;
  // Every write and append first puts back what an append that did not end
  // left (see append_journal.hpp). This does the same without writing and
  // without waiting: nothing when there is no journal, or when its appender
  // still holds the lock (inProgress).
  std::optional<InterruptedAppend> restoreInterruptedAppend() const;

 private:
  std::filesystem::path path_;
  std::size_t recordSize_;
};

// An append in progress on one archive file: the records handed to add() go
// after the last whole record (over any bytes a cut-short write left behind),
// under one lock held until the end, a block at a time. All or nothing: unless
// commit() succeeds, the file goes back to exactly what it was (an archive
// the append created goes away); and if the program dies meanwhile, or the
// file cannot be put back, the journal it wrote before the first appended byte
// lets the next writer do so.
class ArchiveAppend {
 public:
  explicit ArchiveAppend(const ArchiveFile& file);
  ~ArchiveAppend();
  ArchiveAppend(ArchiveAppend&&) noexcept;
  ArchiveAppend& operator=(ArchiveAppend&&) = delete;

  // Whole records, their bytes one after another.
  void add(std::span<const char> records);
  // Writes what is left, flushes to disk and releases the lock. Returns the
  // position of the first record added: from there on the records stay, and
  // are reported even when closing the file fails.
  std::size_t commit();
  // Puts the file back after a failure, the caller's own included; nothing
  // after commit() or a first cutBack(). Raises IoError when the file cannot
  // be put back (the journal stays for the next writer): a failed append must
  // not look like one that left the archive as it was. Without a call to
  // either, the destructor puts the file back and has nobody to tell.
  void cutBack();
  // For a signal handler that ends the program: puts the file back at once,
  // with only calls that are safe there. Returns whether it could; if not, the
  // journal stays for the next writer. Never while commit() runs.
  bool abandon() noexcept;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The same file seen through a record type.
template <class Record>
class Archive {
 public:
  explicit Archive(std::filesystem::path path) : file_(std::move(path), Record::kSize) {}

  const std::filesystem::path& path() const { return file_.path(); }
  std::size_t count() const { return file_.count(); }
  Record read(std::size_t position) const { return decodeRecord<Record>(file_.read(position)); }
  void forEach(const std::function<void(std::size_t, const Record&)>& visit) const {
    file_.forEach([&](std::size_t n, std::span<const char> bytes) { visit(n, decodeRecord<Record>(bytes)); });
  }
  void forEachAt(std::span<const std::size_t> positions,
                 const std::function<void(std::size_t, const Record&)>& visit) const {
    file_.forEachAt(positions,
                    [&](std::size_t n, std::span<const char> bytes) { visit(n, decodeRecord<Record>(bytes)); });
  }
  // Streams the records the filter lets through. The filter sees only the
  // fields it names, `visit` only those in `hand` (the whole record when it is
  // empty), so that a search decodes little of the records it passes over.
  using Members = std::vector<std::string Record::*>;
  template <RecordFilter<Record> Filter>
  void forEachWhere(const Filter& filter, const Members& hand,
                    const std::function<void(std::size_t, const Record&)>& visit) const {
    const auto handSpecs = specsOf<Record>(hand);
    // The record handed over is reused from one record to the next: no
    // allocation for the fields that fit in the strings' storage.
    Record handed;
    const auto handOver = [&](std::size_t n, std::span<const char> bytes) {
      if (hand.empty()) {
        visit(n, decodeRecord<Record>(bytes));
      } else {
        decodeFieldsInto(handed, bytes, handSpecs);
        visit(n, handed);
      }
    };
    if constexpr (requires(std::span<const char> bytes) { filter.matchesStored(bytes); }) {
      // A filter that can decide on the stored bytes spares decoding the
      // records it passes over, and can decide on two threads at once.
      file_.forEachKept([&](std::span<const char> bytes) { return filter.matchesStored(bytes); }, handOver);
    } else {
      const auto decideSpecs = specsOf<Record>(filter.fields());
      Record partial;
      file_.forEach([&](std::size_t n, std::span<const char> bytes) {
        decodeFieldsInto(partial, bytes, decideSpecs);
        if (filter.matches(partial)) handOver(n, bytes);
      });
    }
  }
  void write(std::size_t position, const Record& record) const { file_.write(position, encodeRecord(record)); }
  std::size_t append(const Record& record) const { return file_.append(encodeRecord(record)); }
  std::size_t appendAll(const std::vector<Record>& records) const {
    std::vector<char> bytes;
    bytes.reserve(records.size() * Record::kSize);
    for (const auto& record : records) {
      const auto one = encodeRecord(record);
      bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return file_.appendAll(bytes);
  }
  std::size_t appendFrom(const ArchiveFile::Producer& fill) const { return file_.appendFrom(fill); }
  ArchiveAppend startAppend() const { return ArchiveAppend(file_); }

 private:
  ArchiveFile file_;
};

using NoteArchive = Archive<TSchedaNota>;
using EmployeeArchive = Archive<TSchedaDipendente>;

}  // namespace quarvesto
