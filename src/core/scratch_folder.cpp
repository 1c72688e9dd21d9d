#include "scratch_folder.hpp"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

#include "io_error.hpp"
#include "system_temporary_folder.hpp"

namespace quarvesto {

namespace {

// The process that made the folder `name` ("<prefix><process>-XXXXXX"); 0 when
// the name is not one of ours.
pid_t makerOf(std::string_view name, std::string_view prefix) {
  if (!name.starts_with(prefix)) return 0;
  name.remove_prefix(prefix.size());
  pid_t process = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), process);
  return error == std::errc() && end != name.data() && *end == '-' ? process : 0;
}

void removeLeftFolders(const std::filesystem::path& temporary, std::string_view prefix) {
  std::error_code unreadable;  // a folder that cannot be listed has nothing to tidy
  for (std::filesystem::directory_iterator it(temporary, unreadable), end; !unreadable && it != end;
       it.increment(unreadable)) {
    const std::filesystem::path& folder = it->path();
    const pid_t maker = makerOf(folder.filename().native(), prefix);
    if (maker <= 0 || ::kill(maker, 0) == 0 || errno != ESRCH) continue;
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) continue;
    std::error_code ignored;  // what cannot be removed is left for the next run
    std::filesystem::remove_all(folder, ignored);
  }
}

}  // namespace

ScratchFolder::ScratchFolder(std::string_view prefix, const std::filesystem::path& target) {
  const std::filesystem::path temporary = systemTemporaryFolder();
  removeLeftFolders(temporary, prefix);
  std::string name = (temporary / (std::string(prefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (::mkdtemp(name.data()) == nullptr)
    throw IoError("impossibile creare una cartella temporanea in " + temporary.string(), target, errno);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;  // a folder left here goes at the next run
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace quarvesto
