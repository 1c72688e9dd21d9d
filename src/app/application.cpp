#include "app/application.hpp"

#include "app/base/enter_presses_button.hpp"
#include "app/base/italian_locale.hpp"
#include "app/launcher/launcher_window.hpp"
#include "app/launcher/year_menu_window.hpp"
#include "app/login/login_window.hpp"
#include "app/login/password_change_window.hpp"
#include "employees/employee_window.hpp"
#include "notes/note_window.hpp"

namespace quarvesto {

namespace {

// What a main window is made from: the program folder, the services, the
// navigator, and the main windows made before it.
struct WindowContext {
  const ProgramFolder& folder;
  const ui::UiServices& services;
  ui::Navigator& navigator;
  const Application& application;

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

// The main windows in the order they are created; the login window is shown first.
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

Application::Application(const ProgramFolder& folder, const ui::UiServices& services) {
  ui::useItalian(translator_);
  new ui::EnterPressesFocusedButton(this);
  const WindowContext context{folder, services, *this, *this};
  for (const MainWindowRow& row : kMainWindows) windows_[row.which] = row.make(context);
}

Application::~Application() = default;

void Application::start() {
  show(ui::MainWindow::Login);
}

QWidget* Application::window(ui::MainWindow which) const {
  const auto found = windows_.find(which);
  return found == windows_.end() ? nullptr : found->second.get();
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
