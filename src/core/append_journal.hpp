#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "unique_fd.hpp"

namespace quarvesto {

// The rollback journal of an append, `<archive>.journal` beside the archive.
// It is written and flushed to disk with its folder before the first appended
// byte, and removed, the removal flushed too, once the appended records are on
// disk and before they are reported; so a journal found under the archive's
// lock belongs to an append that did not end, and says how to undo it. It is
// read and written only by the holder of the archive's lock.
std::filesystem::path journalPath(const std::filesystem::path& archive);

// What a journal says: the archive's length before its append and the bytes
// of a cut-short record at the end of that length, which the append wrote over.
// A journal that is not whole was never flushed, so nothing was appended after
// it: it has nothing to undo.
struct JournalEntry {
  bool whole = false;
  std::size_t earlierSize = 0;
  std::vector<char> overwritten;
};

class AppendJournal {
 public:
  // Opens the archive's folder; raises IoError when it cannot.
  explicit AppendJournal(const std::filesystem::path& archive);

  const std::filesystem::path& path() const { return path_; }

  // The journal left there, if any. Raises IoError when it cannot be read.
  std::optional<JournalEntry> read() const;
  // Writes and flushes the journal; on failure none is left, and IoError names it.
  void write(std::size_t earlierSize, std::span<const char> overwritten) const;
  // Removes it and flushes its folder; raises IoError when that fails.
  void remove() const;
  // The same with only calls that are safe in a signal handler; returns 0 or
  // the error number.
  int removeNow() const noexcept;

 private:
  std::filesystem::path path_;
  std::string name_;
  UniqueFd folder_;
};

}  // namespace quarvesto
