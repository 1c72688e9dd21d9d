#pragma once

namespace quarvesto::ui {

// The program's own top-level windows that are no dialog (the login, the
// launcher, the year menu, the note and employee windows) are windows to
// assistive technology, as the desktop shows them, rather than bare panels.
void exposeMainWindowsAsWindows();

}  // namespace quarvesto::ui
