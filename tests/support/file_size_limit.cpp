/*
 * Runs `work` in a forked child whose file size is capped with setrlimit, so the limit never
 * touches the test process, and turns the child's exit status into an outcome.
 */
#include "file_size_limit.hpp"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/io_error.hpp"

namespace quarvesto::testing {

LimitedOutcome underFileSizeLimit(std::size_t bytes, const std::function<void()>& work) {
  const pid_t child = ::fork();
  if (child < 0) return LimitedOutcome::Other;
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    // Ends up as Other, so a limit that could not be set is not taken for a result of `work`.
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(3);
    try {
      work();
    } catch (const IoError&) {
      ::_exit(1);
    }
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return LimitedOutcome::Other;
  switch (WEXITSTATUS(status)) {
    case 0:
      return LimitedOutcome::Succeeded;
    case 1:
      return LimitedOutcome::FailedWithIoError;
    default:
      return LimitedOutcome::Other;
  }
}

}  // namespace quarvesto::testing
