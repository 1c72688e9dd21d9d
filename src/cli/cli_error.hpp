#pragma once

#include <stdexcept>
#include <string>

namespace quarvesto::cli {

// Exit codes of the tool.
enum ExitCode : int {
  kOk = 0,
  kNegative = 1,  // an invalid identifier, a total that fails, problems found by verify
  kUsage = 2,     // wrong arguments, bad year, bad JSON
  kWrongLength = 3,
  kAccess = 4,  // the folder or an archive cannot be read or written
};

// A failure that ends the command with its exit code and one line on stderr.
class CliError : public std::runtime_error {
 public:
  CliError(ExitCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
  ExitCode code() const { return code_; }

 private:
  ExitCode code_;
};

inline CliError usageError(const std::string& message) {
  return CliError(kUsage, message);
}

}  // namespace quarvesto::cli
