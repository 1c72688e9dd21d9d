/*
 * Picks the temporary folder and opens files that live only as long as their descriptor.
 */
#include "system_temporary_folder.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace quarvesto {

std::filesystem::path systemTemporaryFolder() {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
  return ec ? std::filesystem::path("/tmp") : folder;
}

UniqueFd namelessFile(const std::filesystem::path& folder) {
  UniqueFd file(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  // These three errors mean O_TMPFILE is not supported here; a kernel that does not know the flag
  // gives EISDIR. Other failures are returned as they stand.
  if (file.isOpen() || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return file;
  std::string name = (folder / "quarvesto-XXXXXX").string();
  file = UniqueFd(::mkostemp(name.data(), O_CLOEXEC));
  if (file.isOpen()) ::unlink(name.c_str());
  return file;
}

}  // namespace quarvesto
