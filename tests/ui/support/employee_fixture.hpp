#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <functional>
#include <map>

#include "core/archive_file.hpp"
#include "employees/employee_window.hpp"
#include "employees/photo_box.hpp"
#include "note_fixture.hpp"

namespace quarvesto::testing {

// The whole program logged in, with the employee window opened from the
// launcher on a fresh program folder.
class EmployeeWindowTest : public AppTest {
 protected:
  static constexpr QSize kOfficeScreen{1024, 768};

  EmployeeWindowTest();

  QLineEdit* field(const char* name) const;
  QLabel* label(const char* name) const;
  QString position() const { return label("lblPosizione")->text(); }
  EmployeeArchive archive() const { return EmployeeArchive(folder.employeeArchive()); }
  std::filesystem::path photoFile(std::size_t n) const { return folder.photoFile(n); }

  // Clicks a toolbar picture or a button of the employee window with the mouse.
  void press(const char* control);
  // Runs `drive` on the modal window that `open` opens, once it is active (it
  // must close it); the employee window is the active one again afterwards.
  // Returns the modal window's name, empty when none opened.
  QString driveModal(const std::function<void()>& open, const std::function<void(QWidget*)>& drive);
  // Types into the control that has the focus / presses Enter there.
  void typeHere(const QString& text) { type(focused(), text); }
  void enterHere();
  QWidget* focused() const { return QApplication::focusWidget(); }

  // Fills the five fields a sheet cannot be saved without.
  void fillRequired();
  // Stores `count` sheets through core: "Dipendente 1", "Dipendente 2", ...
  void storeSheets(int count);
  // Every text field of the window by name.
  std::map<QString, QString> fieldTexts() const;
  std::vector<ShownMessage>& shown() { return services.messages.shown; }

  const QImage& photo() const { return find<PhotoBox>(employees, "imgFoto")->picture(); }
  const QImage& placeholder() const { return find<PhotoBox>(employees, "imgBianco")->picture(); }
  // A picture of one colour written to `file` in the format its extension names.
  static QImage writePicture(const std::filesystem::path& file, QSize size, QColor colour = Qt::darkGreen);

  TfrmDipendenti* employees;
};

// The employee window's messages.
extern const QString kInserted;
extern const QString kUpdated;
extern const QString kEmptyArchive;

}  // namespace quarvesto::testing
