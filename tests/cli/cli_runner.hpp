#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quarvesto::testing {

struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Where the tool's standard output goes: captured into CliResult::out, a
// device that is always full, or nowhere (closed).
enum class StandardOutput { kCaptured, kFullDevice, kClosed };

// Runs the real quarvesto-cli with these arguments and standard input.
CliResult runCli(const std::vector<std::string>& arguments, const std::string& input = "",
                 StandardOutput output = StandardOutput::kCaptured);

}  // namespace quarvesto::testing
