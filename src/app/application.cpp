#include "app/application.hpp"

#include <algorithm>
#include <iterator>

#include "app/launcher/launcher_window.hpp"
#include "app/launcher/year_menu_window.hpp"
#include "app/login/login_window.hpp"
#include "app/login/password_change_window.hpp"
#include "core/io_error.hpp"
#include "core/settings.hpp"
#include "employees/employee_window.hpp"
#include "notes/note_window.hpp"
#include "ui/access_failure.hpp"
#include "ui/accessible_windows.hpp"
#include "ui/enter_presses_button.hpp"
#include "ui/high_contrast.hpp"
#include "ui/italian_locale.hpp"
#include "ui/opener_regains_focus.hpp"

namespace quarvesto {

namespace {

// What a main window is made from: the program folder, the services, the
// navigator, and the other main windows it works with.
struct WindowContext {
  const ProgramFolder& folder;
  const ui::UiServices& services;
  ui::Navigator& navigator;
  Application& application;

  template <class Window>
  Window& made(ui::MainWindow which) const {
    return *static_cast<Window*>(application.window(which));
  }
};

struct MainWindowRow {
  ui::MainWindow which;
  std::unique_ptr<QWidget> (*make)(const WindowContext&);
};

template <class Window>
std::unique_ptr<QWidget> make(const WindowContext& c) {
  return std::make_unique<Window>(c.folder, c.services, c.navigator);
}

// The main windows; each is made the first time it is needed, so that the
// login window shows without waiting for the others.
constexpr MainWindowRow kMainWindows[] = {
    {ui::MainWindow::Login, make<TfrmPassword>},
    {ui::MainWindow::Launcher, make<TfrmAvvio>},
    {ui::MainWindow::PasswordChange, make<TfrmCambiaPassword>},
    {ui::MainWindow::Employees, make<TfrmDipendenti>},
    {ui::MainWindow::Notes, make<TfrmNoteSpese>},
    {ui::MainWindow::YearMenu,
     [](const WindowContext& c) -> std::unique_ptr<QWidget> {
       return std::make_unique<TfrmMenuNoteSpese>(c.folder, c.services, c.navigator,
                                                  c.made<TfrmNoteSpese>(ui::MainWindow::Notes));
     }},
};

}  // namespace

Application::Application(const ProgramFolder& folder, const ui::UiServices& services)
    : folder_(folder), services_(services) {
  ui::useDataFolder(folder_);
  ui::exposeMainWindowsAsWindows();
  try {
    ui::useHighContrast(Settings(folder_).highContrast());
  } catch (const IoError& failure) {
    // Settings that cannot be read leave the usual look; the windows tell of them where they use them.
    ui::logFailure(nullptr, failure);
  }
  ui::useItalian();
  new ui::EnterPressesFocusedButton(this);
  new ui::OpenerRegainsFocus(this);
}

Application::~Application() = default;

void Application::start() {
  show(ui::MainWindow::Login);
}

QWidget* Application::window(ui::MainWindow which) {
  if (const auto made = windows_.find(which); made != windows_.end()) return made->second.get();
  const auto* row = std::find_if(std::begin(kMainWindows), std::end(kMainWindows),
                                 [&](const MainWindowRow& r) { return r.which == which; });
  if (row == std::end(kMainWindows)) return nullptr;
  auto window = row->make(WindowContext{folder_, services_, *this, *this});
  return windows_.emplace(which, std::move(window)).first->second.get();
}

void Application::show(ui::MainWindow which) {
  QWidget* shown = window(which);
  shown->show();
  shown->raise();
  shown->activateWindow();
  for (const auto& [other, window] : windows_) {
    if (other != which) window->hide();
  }
}

void Application::endApplication() {
  for (const auto& [each, window] : windows_) window->hide();
  emit ended();
}

}  // namespace quarvesto
