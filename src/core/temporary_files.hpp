#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quarvesto {

// The name of the temporary file that whole-file writes (file_write.hpp) make
// beside their target: ".quarvesto-<process>-<n>.tmp".
std::string temporaryName(pid_t process, unsigned n);

// The temporary files a killed writer left in `folder`, in name order: those
// named as above, or "<name>.tmp-<process>-<n>" as earlier versions named
// them, whose process is gone from this machine and that no process holds
// locked (a writer on another machine sharing the folder locks its temporary
// for as long as it writes it).
std::vector<std::filesystem::path> leftTemporaries(const std::filesystem::path& folder);

// Deletes the files leftTemporaries() finds; one that cannot be deleted stays.
void removeLeftTemporaries(const std::filesystem::path& folder);

}  // namespace quarvesto
