#include "app/application.hpp"

#include "app/base/italian_locale.hpp"
#include "app/launcher/launcher_window.hpp"
#include "app/launcher/year_menu_window.hpp"
#include "app/login/login_window.hpp"
#include "app/login/password_change_window.hpp"
#include "employees/employee_window.hpp"
#include "notes/note_window.hpp"

namespace quarvesto {

namespace {

constexpr ui::MainWindow kMainWindows[] = {ui::MainWindow::Login,          ui::MainWindow::Launcher,
                                           ui::MainWindow::PasswordChange, ui::MainWindow::YearMenu,
                                           ui::MainWindow::Notes,          ui::MainWindow::Employees};

}  // namespace

Application::Application(const ProgramFolder& folder, const ui::UiServices& services) {
  ui::useItalian(translator_);
  login_ = std::make_unique<TfrmPassword>(folder, services, *this);
  launcher_ = std::make_unique<TfrmAvvio>(folder, services, *this);
  passwordChange_ = std::make_unique<TfrmCambiaPassword>(folder, services, *this);
  employees_ = std::make_unique<TfrmDipendenti>(folder, services, *this);
  notes_ = std::make_unique<TfrmNoteSpese>(folder, services, *this);
  yearMenu_ = std::make_unique<TfrmMenuNoteSpese>(folder, services, *this, *notes_);
}

Application::~Application() = default;

void Application::start() {
  show(ui::MainWindow::Login);
}

QWidget* Application::window(ui::MainWindow which) const {
  switch (which) {
    case ui::MainWindow::Login:
      return login_.get();
    case ui::MainWindow::Launcher:
      return launcher_.get();
    case ui::MainWindow::PasswordChange:
      return passwordChange_.get();
    case ui::MainWindow::YearMenu:
      return yearMenu_.get();
    case ui::MainWindow::Notes:
      return notes_.get();
    case ui::MainWindow::Employees:
      return employees_.get();
  }
  return nullptr;
}

void Application::show(ui::MainWindow which) {
  QWidget* shown = window(which);
  shown->show();
  shown->raise();
  shown->activateWindow();
  for (ui::MainWindow other : kMainWindows) {
    if (other != which) window(other)->hide();
  }
}

void Application::endApplication() {
  for (ui::MainWindow each : kMainWindows) window(each)->hide();
  emit ended();
}

}  // namespace quarvesto
