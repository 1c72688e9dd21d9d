#pragma once

#include <QString>

#include "ui/services/shell_service.hpp"

namespace quarvesto {

// The one way the program hands something to the desktop shell: a file or
// folder path, a "mailto:" link or a web address, optionally wrapped in double
// quotes (the callers quote paths that may hold blanks). Returns at once and
// shows no message of its own, whatever the shell does.
class TMisc {
 public:
  static void Open(ui::ShellService& shell, const QString& sCommand);
};

// The "mailto:" link of an address as typed, quoted for TMisc::Open. The
// address is percent-encoded ('@' aside): what follows a '?', '&' or '#' in
// it would otherwise reach the mail program as fields of the message, such as
// a file to attach.
QString mailLink(const QString& address);

}  // namespace quarvesto
