#pragma once

#include <filesystem>

#include "unique_fd.hpp"

namespace quarvesto {

// The system's folder for temporary files ($TMPDIR), /tmp when it has none.
std::filesystem::path systemTemporaryFolder();

// A new file without a name in `folder`, so that nothing of it outlives its
// closing, not even after a kill: O_TMPFILE where the file system has it,
// otherwise a file removed as soon as it is made. Not open when it cannot be
// made; errno then says why.
UniqueFd namelessFile(const std::filesystem::path& folder);

}  // namespace quarvesto
