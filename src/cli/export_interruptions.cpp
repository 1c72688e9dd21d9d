/*
 * Blocks the signals and polls for them instead of installing a handler, so an interruption
 * surfaces as a C++ exception where checkpoint() is called.
 */
#include "export_interruptions.hpp"

#include <array>

namespace quarvesto::cli {

namespace {

constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

ExportInterruptions::ExportInterruptions() {
  sigemptyset(&held_);
  for (const int signal : kSignals) {
    struct sigaction earlier {};
    ::sigaction(signal, nullptr, &earlier);
    // Signals left out of held_ are not polled for either.
    if (earlier.sa_handler != SIG_IGN) sigaddset(&held_, signal);
  }
  ::sigprocmask(SIG_BLOCK, &held_, &earlierMask_);
}

ExportInterruptions::~ExportInterruptions() {
  // One that came after the last checkpoint is dropped: the export was done.
  const timespec now{};
  // Pending signals are consumed before the mask returns, or they would act at that moment.
  while (::sigtimedwait(&held_, nullptr, &now) > 0) {
  }
  ::sigprocmask(SIG_SETMASK, &earlierMask_, nullptr);
}

void ExportInterruptions::checkpoint() const {
  const timespec now{};
  const int signal = ::sigtimedwait(&held_, nullptr, &now);
  if (signal > 0) throw Interrupted{signal};
}

}  // namespace quarvesto::cli
