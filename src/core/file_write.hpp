#pragma once

#include <filesystem>
#include <string_view>

namespace quarvesto {

// Writes the whole content to an open file, flushes it to disk and closes the
// file (also on failure). Any failure raises IoError naming `path`.
void writeAllSyncAndClose(int fd, std::string_view content, const std::filesystem::path& path);

// Creates or truncates `path` and writes the content to disk.
void replaceFileContent(const std::filesystem::path& path, std::string_view content);

}  // namespace quarvesto
