#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quarvesto {

// Every failure to reach a file of the program folder (archive, settings,
// password store, export) is reported as this one error; the windows turn it
// into their own message.
class IoError : public std::runtime_error {
 public:
  IoError(const std::string& what, const std::filesystem::path& path, int errorNumber = 0);
  const std::filesystem::path& path() const { return path_; }
  // Why it failed as the system says it: the errno text, or what failed when
  // there is no errno.
  std::string reason() const;

 private:
  std::filesystem::path path_;
  std::string what_;
  int errorNumber_;
};

}  // namespace quarvesto
