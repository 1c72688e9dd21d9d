#pragma once

#include <QObject>
#include <QWidget>
#include <map>
#include <memory>

#include "core/program_folder.hpp"
#include "ui/navigator.hpp"
#include "ui/services/ui_services.hpp"

namespace quarvesto {

// The program: makes the program Italian, creates each main window once, when
// it is first needed, and switches between them, exactly one visible at a time.
class Application : public QObject, public ui::Navigator {
  Q_OBJECT
 public:
  Application(const ProgramFolder& folder, const ui::UiServices& services);
  ~Application() override;

  // Shows the login window.
  void start();
  // Makes the window when it does not exist yet.
  QWidget* window(ui::MainWindow which);

  void show(ui::MainWindow which) override;
  void endApplication() override;

 signals:
  // The user ended the program; the event loop may stop.
  void ended();

 private:
  ProgramFolder folder_;
  ui::UiServices services_;
  std::map<ui::MainWindow, std::unique_ptr<QWidget>> windows_;
};

}  // namespace quarvesto
