#include "io_error.hpp"

#include <cstring>

namespace quarvesto {

namespace {
std::string describe(const std::string& what, const std::filesystem::path& path, int errorNumber) {
  std::string message = what + ": " + path.string();
  if (errorNumber != 0) message += " (" + std::string(std::strerror(errorNumber)) + ")";
  return message;
}
}  // namespace

IoError::IoError(const std::string& what, const std::filesystem::path& path, int errorNumber)
    : std::runtime_error(describe(what, path, errorNumber)), path_(path), what_(what), errorNumber_(errorNumber) {}

std::string IoError::reason() const {
  return errorNumber_ != 0 ? std::string(std::strerror(errorNumber_)) : what_;
}

}  // namespace quarvesto
