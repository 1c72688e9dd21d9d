#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace quarvesto::cli {

// Exit codes of the tool.
enum ExitCode : int {
  kOk = 0,
  kNegative = 1,  // an invalid identifier, a total that fails, problems found by verify
  kUsage = 2,     // wrong arguments, bad year, bad JSON
  kWrongLength = 3,
  kAccess = 4,  // the folder or an archive cannot be read or written
};

// A failure that ends the command with its exit code and one line on stderr,
// followed there by the usage text when it has one.
class CliError : public std::runtime_error {
 public:
  CliError(ExitCode code, const std::string& message, std::string usage = {})
      : std::runtime_error(message), code_(code), usage_(std::move(usage)) {}
  ExitCode code() const { return code_; }
  const std::string& usage() const { return usage_; }

 private:
  ExitCode code_;
  std::string usage_;
};

inline CliError usageError(const std::string& message, std::string usage = {}) {
  return CliError(kUsage, message, std::move(usage));
}

}  // namespace quarvesto::cli
