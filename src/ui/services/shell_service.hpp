#pragma once

#include <QUrl>

namespace quarvesto::ui {

// The desktop shell's "open": the program associated with a file, folder,
// e-mail link or web address starts; the call returns at once and its outcome
// is not looked at.
class ShellService {
 public:
  virtual ~ShellService() = default;
  virtual void open(const QUrl& target) = 0;
};

}  // namespace quarvesto::ui
