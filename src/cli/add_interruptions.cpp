/*
 * Routes three signals to one handler for the span of an add and reaches the append through the
 * shared pointer `watched`. The constructor saves mask and handlers, a Watch publishes its append,
 * and holdOff() leaves later signals pending until dropHeld() consumes them or the destructor
 * restores the mask.
 */
#include "add_interruptions.hpp"

#include <unistd.h>

#include <array>
#include <atomic>
#include <string_view>

namespace quarvesto::cli {

namespace {

constexpr std::array kSignals = {SIGINT, SIGTERM, SIGHUP};

std::atomic<ArchiveAppend*> watched = nullptr;
std::array<struct sigaction, kSignals.size()> earlierActions{};

void say(std::string_view line) {
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
}

// With nothing watched, the second message applies, as after a successful abandon(). _exit() ends
// the process without running destructors.
extern "C" void onInterruption(int signal) {
  ArchiveAppend* append = watched.load();
  if (append && !append->abandon()) {
    say("quarvesto-cli: aggiunta interrotta: l'archivio non è tornato com'era; lo rimette a posto la prossima "
        "scrittura, con il file .journal accanto\n");
  } else {
    say("quarvesto-cli: aggiunta interrotta: nessuna scheda aggiunta\n");
  }
  ::_exit(128 + signal);
}

sigset_t interruptions() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kSignals) sigaddset(&set, signal);
  return set;
}

}  // namespace

AddInterruptions::AddInterruptions() {
  ::sigprocmask(SIG_SETMASK, nullptr, &earlierMask_);
  struct sigaction action {};
  action.sa_handler = onInterruption;
  // The other two signals wait while one is handled, so abandon() is not entered twice.
  action.sa_mask = interruptions();
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    // A signal the caller ignores stays ignored (nohup, a script's background job).
    ::sigaction(kSignals[i], nullptr, &earlierActions[i]);
    if (earlierActions[i].sa_handler != SIG_IGN) ::sigaction(kSignals[i], &action, nullptr);
  }
}

AddInterruptions::~AddInterruptions() {
  watched = nullptr;
  // Handlers go back before the mask, so a pending signal meets the earlier handler once
  // unblocked.
  for (std::size_t i = 0; i < kSignals.size(); ++i) ::sigaction(kSignals[i], &earlierActions[i], nullptr);
  ::sigprocmask(SIG_SETMASK, &earlierMask_, nullptr);
}

AddInterruptions::Watch::Watch(ArchiveAppend& append) {
  watched = &append;
}

// The append may be cut back by its own end next: no handler may reach it then.
AddInterruptions::Watch::~Watch() {
  holdOff();
  watched = nullptr;
}

void AddInterruptions::holdOff() {
  const sigset_t set = interruptions();
  ::sigprocmask(SIG_BLOCK, &set, nullptr);
}

void AddInterruptions::dropHeld() {
  const sigset_t set = interruptions();
  // A zero timeout polls: each call consumes one pending signal, and the loop ends when none is
  // left.
  const timespec now{};
  while (::sigtimedwait(&set, nullptr, &now) > 0) {
  }
}

}  // namespace quarvesto::cli
