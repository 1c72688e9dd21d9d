#pragma once

#include <filesystem>
#include <string_view>

#include "unique_fd.hpp"

namespace quarvesto {

// Replaces the whole file at `path` in one step, its new content written piece
// by piece: the pieces go to a new temporary file in the same folder; commit()
// flushes it to disk, renames it over `path` and flushes the folder. Readers
// see the old content or the new one, never a part. Without a commit (an error,
// an exception on the way) the temporary file is removed and `path` is left
// exactly as it was. A commit that fails only at flushing the folder, after
// the rename, raises IoError too, with the new content already in place. An existing file that may not be written is
// refused although the folder would allow replacing it; a replaced file keeps its permissions. The first such write of
// a process into a folder deletes the temporary files killed writers left there (temporary_files.hpp).
//
// What `path` names decides, as for cp: a symbolic link stays and the file it
// leads to is replaced in its own folder (a link to nothing makes that file);
// a device, a pipe or a socket is written straight through, without a
// temporary file, and a pipe nobody reads is an error rather than a wait; a
// folder is refused. Every failure raises IoError naming `path`.
class FileReplacement {
 public:
  explicit FileReplacement(std::filesystem::path path);
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  void write(std::string_view bytes);
  void commit();

 private:
  void openTemporary(const std::filesystem::path& target);

  std::filesystem::path path_;
  // The file that is replaced; empty when `path` is written straight through.
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  UniqueFd fd_;
};

// The whole content at once.
void replaceFileContent(const std::filesystem::path& path, std::string_view content);

}  // namespace quarvesto
