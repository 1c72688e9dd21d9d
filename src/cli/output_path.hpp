#pragma once

#include <filesystem>
#include <string>

#include "core/program_folder.hpp"

namespace quarvesto::cli {

// The file an --out or --pdf option names: "-" is standard output, which is
// written straight through when it is a pipe or a terminal, as any device or
// pipe is (core/file_write.hpp). A file of the data folder's own (a yearly
// archive, the employee register, the settings, the password store), under
// any name that leads to it, is refused with a usage error.
std::filesystem::path outputPath(const ProgramFolder& folder, const std::string& word);

}  // namespace quarvesto::cli
