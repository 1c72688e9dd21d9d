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
    : std::runtime_error(describe(what, path, errorNumber)), path_(path) {}

}  // namespace quarvesto
