#pragma once

#include <signal.h>

#include "core/archive_file.hpp"

namespace quarvesto::cli {

// SIGINT, SIGTERM and SIGHUP while an add runs: the archive goes back to what
// it was, one line on standard error says that nothing was added, and the tool
// ends with 128 + the signal's number (130, 143, 129); a signal the caller
// ignores stays ignored. From the commit on they are held off until the report
// of the numbers is written, and then dropped. One add at a time; the earlier handlers and signal
// mask come back at its end, when an interruption held off meanwhile does what
// it did before the add.
class AddInterruptions {
 public:
  AddInterruptions();
  ~AddInterruptions();
  AddInterruptions(const AddInterruptions&) = delete;
  AddInterruptions& operator=(const AddInterruptions&) = delete;

  // While it lives, an interruption cuts `append` back; from its end until the
  // end of the add, interruptions are held off.
  class Watch {
   public:
    explicit Watch(ArchiveAppend& append);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
  };

  // Holds interruptions off until the end of the add: for the commit and the
  // report of the records added, which stay once they are on disk.
  static void holdOff();
  // Drops the interruptions held off since then: called once the report is
  // written whole, when the add has done all it was asked and ends with 0.
  static void dropHeld();

 private:
  sigset_t earlierMask_{};
};

}  // namespace quarvesto::cli
