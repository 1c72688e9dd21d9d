/*
 * Declares the shell service that opens URLs through the desktop.
 */
#pragma once

#include "ui/services/shell_service.hpp"

namespace quarvesto::ui {

class DesktopShell : public ShellService {
 public:
  void open(const QUrl& target) override;
};

}  // namespace quarvesto::ui
