/*
 * Finds and deletes temporary files whose writer has died. The name of each directory entry yields
 * a process number, and a file counts as left behind when that process is gone and no lock stands
 * on it. temporaryName builds the names that writerOf later parses, so the two must change
 * together.
 */
#include "temporary_files.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <string_view>

#include "unique_fd.hpp"

namespace quarvesto {

namespace {

constexpr std::string_view kPrefix = ".quarvesto-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::string_view kEarlierMark = ".tmp-";

// Ten digits hold any 32-bit count and keep std::stoll in processOf from overflowing.
bool isNumber(std::string_view text) {
  return !text.empty() && text.size() <= 10 &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// The process of "<process>-<n>"; 0 when the text is not that.
pid_t processOf(std::string_view processAndCount) {
  const std::size_t dash = processAndCount.find('-');
  if (dash == std::string_view::npos) return 0;
  const std::string_view process = processAndCount.substr(0, dash);
  if (!isNumber(process) || !isNumber(processAndCount.substr(dash + 1))) return 0;
  const long long number = std::stoll(std::string(process));
  // Ten digits can exceed an int: 9999999999 gives 0, not a wrapped number that might name another
  // process.
  return number <= INT_MAX ? static_cast<pid_t>(number) : 0;
}

// The process that wrote the temporary file `name`; 0 when the name is not one of ours.
pid_t writerOf(std::string_view name) {
  if (name.size() > kPrefix.size() + kSuffix.size() && name.starts_with(kPrefix) && name.ends_with(kSuffix))
    return processOf(name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size()));
  // The last mark counts, since the target's own name may hold one: "a.tmp-b.tmp-12-3" gives 12.
  const std::size_t mark = name.rfind(kEarlierMark);
  if (mark == std::string_view::npos || mark == 0) return 0;
  return processOf(name.substr(mark + kEarlierMark.size()));
}

bool isLeftBehind(const std::filesystem::path& file, pid_t writer) {
  // Signal 0 only probes. ESRCH proves the process gone, while EPERM means it lives under another
  // user. Zero is refused first, as kill would take it for the caller's own process group.
  if (writer <= 0 || ::kill(writer, 0) == 0 || errno != ESRCH) return false;
  // O_NONBLOCK keeps a FIFO of that name from hanging the open, and O_NOFOLLOW turns a link away.
  const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd.isOpen()) return false;
  struct stat st {};
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  // F_GETLK takes no lock: it overwrites `lock` with one that conflicts, or sets l_type to F_UNLCK
  // when a write lock on the whole file could be had.
  return ::fstat(fd.get(), &st) == 0 && S_ISREG(st.st_mode) && ::fcntl(fd.get(), F_GETLK, &lock) == 0 &&
         lock.l_type == F_UNLCK;
}

}  // namespace

std::string temporaryName(pid_t process, unsigned n) {
  return std::string(kPrefix) + std::to_string(process) + "-" + std::to_string(n) + std::string(kSuffix);
}

std::vector<std::filesystem::path> leftTemporaries(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> left;
  std::error_code unreadable;  // a folder that cannot be listed has nothing to tidy
  for (std::filesystem::directory_iterator it(folder, unreadable), end; !unreadable && it != end;
       it.increment(unreadable)) {
    const std::filesystem::path& file = it->path();
    if (isLeftBehind(file, writerOf(file.filename().native()))) left.push_back(file);
  }
  std::sort(left.begin(), left.end());
  return left;
}

void removeLeftTemporaries(const std::filesystem::path& folder) {
  for (const auto& file : leftTemporaries(folder)) ::unlink(file.c_str());
}

}  // namespace quarvesto
