#pragma once

#include <filesystem>
#include <string_view>

namespace quarvesto {

// Replaces the whole file at `path` with `content` in one step: the content is
// written to a new temporary file in the same folder, flushed to disk and
// renamed over `path`, then the folder itself is flushed. Readers see the old
// content or the new one, never a part. On failure `path` is left exactly as it
// was and the temporary file is removed. An existing file that may not be
// written is refused although the folder would allow replacing it; a replaced
// file keeps its permissions. Every failure raises IoError naming `path`.
void replaceFileContent(const std::filesystem::path& path, std::string_view content);

}  // namespace quarvesto
