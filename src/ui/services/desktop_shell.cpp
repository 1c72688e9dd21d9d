/*
 * Passes a URL to Qt, which opens it with the desktop's handler.
 */
#include "ui/services/desktop_shell.hpp"

#include <QDesktopServices>

namespace quarvesto::ui {

void DesktopShell::open(const QUrl& target) {
  QDesktopServices::openUrl(target);
}

}  // namespace quarvesto::ui
