#pragma once

#include <signal.h>

namespace quarvesto::cli {

// SIGINT, SIGTERM and SIGHUP while an .xlsx export builds its workbook are held
// off and taken at the export's checkpoints (between rows, before the file is
// replaced): checkpoint() then throws Interrupted, whose unwinding removes the
// scratch folder and the unfinished file, and the tool ends with 128 + the
// signal's number. A signal the caller ignores stays ignored. The earlier
// signal mask comes back at the end.
class ExportInterruptions {
 public:
  struct Interrupted {
    int signal;
  };

  ExportInterruptions();
  ~ExportInterruptions();
  ExportInterruptions(const ExportInterruptions&) = delete;
  ExportInterruptions& operator=(const ExportInterruptions&) = delete;

  // Throws Interrupted when one of the signals has come.
  void checkpoint() const;

 private:
  sigset_t held_{};
  sigset_t earlierMask_{};
};

}  // namespace quarvesto::cli
