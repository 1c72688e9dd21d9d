#pragma once

namespace quarvesto::ui {

// The hourglass over the whole program for as long as it lives: work that
// keeps the window busy before anything is shown. Leaving the scope, by a
// return or an exception, gives the cursor back.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace quarvesto::ui
