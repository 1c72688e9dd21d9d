#pragma once

namespace quarvesto::ui {

// The six main windows: created once, switched by showing and hiding, exactly
// one of them visible at a time.
enum class MainWindow { Login, Launcher, PasswordChange, YearMenu, Notes, Employees };

class Navigator {
 public:
  virtual ~Navigator() = default;
  // Shows `window` and hides every other main window.
  virtual void show(MainWindow window) = 0;
  // Hides every window and ends the program.
  virtual void endApplication() = 0;
};

}  // namespace quarvesto::ui
