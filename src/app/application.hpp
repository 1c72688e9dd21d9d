#pragma once

#include <QObject>
#include <QTranslator>
#include <QWidget>
#include <map>
#include <memory>

#include "app/base/navigator.hpp"
#include "app/base/services/ui_services.hpp"
#include "core/program_folder.hpp"

namespace quarvesto {

// The program: makes the program Italian, creates the main windows once and
// switches between them, exactly one visible at a time.
class Application : public QObject, public ui::Navigator {
  Q_OBJECT
 public:
  Application(const ProgramFolder& folder, const ui::UiServices& services);
  ~Application() override;

  // Shows the login window.
  void start();
  QWidget* window(ui::MainWindow which) const;

  void show(ui::MainWindow which) override;
  void endApplication() override;

 signals:
  // The user ended the program; the event loop may stop.
  void ended();

 private:
  QTranslator translator_;
  std::map<ui::MainWindow, std::unique_ptr<QWidget>> windows_;
};

}  // namespace quarvesto
