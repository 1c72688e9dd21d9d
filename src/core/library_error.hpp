#pragma once

#include <stdexcept>

namespace quarvesto {

// A library the program loads only when a feature needs it could not be
// loaded, or lacks a function the feature calls: a part of the installation is
// missing, no file of the user is at fault. Its text names the library and
// the loader's reason.
class LibraryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace quarvesto
