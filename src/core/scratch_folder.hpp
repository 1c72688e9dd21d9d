#pragma once

#include <filesystem>
#include <string_view>

namespace quarvesto {

// A folder of one run's own in the system's temporary folder, named
// "<prefix><process>-XXXXXX", for a library that writes its scratch files
// only under a folder name. It goes away with the run; one a killed run left
// behind (its process gone, the folder ours) is removed when the next run
// makes its own.
class ScratchFolder {
 public:
  // Throws IoError naming `target`, the file the run is for, when the folder
  // cannot be made.
  ScratchFolder(std::string_view prefix, const std::filesystem::path& target);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quarvesto
