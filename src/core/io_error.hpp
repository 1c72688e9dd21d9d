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

 private:
  std::filesystem::path path_;
};

}  // namespace quarvesto
