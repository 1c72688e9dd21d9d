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

// Runs the real quarvesto-cli with these arguments and standard input.
CliResult runCli(const std::vector<std::string>& arguments, const std::string& input = "");

}  // namespace quarvesto::testing
