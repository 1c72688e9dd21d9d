#pragma once

#include <sys/types.h>

#include "core/unique_fd.hpp"
#include "pdf_request.hpp"

namespace quarvesto::cli {

// The PDF program quarvesto-pdf beside this executable, started with a pipe
// on its standard input; its standard error is ours, so its messages reach
// the user as they are.
class PdfProgram {
 public:
  // Raises CliError (kAccess) when the program cannot be started.
  PdfProgram();
  ~PdfProgram();
  PdfProgram(const PdfProgram&) = delete;
  PdfProgram& operator=(const PdfProgram&) = delete;

  // False once the program has stopped reading: it has ended on a failure,
  // which finish() returns.
  bool send(const PdfRequest& request);
  // A piece of the text that follows a list request (encodeText); the same.
  bool sendText(std::string_view piece);
  // Ends the requests and waits for the program: its exit code.
  int finish();

 private:
  bool sendBytes(const std::string& bytes);
  // Closes the program's input and waits for it to end: its wait status.
  int waitForExit();

  pid_t pid_ = -1;
  UniqueFd input_;
};

}  // namespace quarvesto::cli
