/*
 * Opens the employee window for each test and offers shortcuts to read its fields, press its
 * controls and fill its archive. Some helpers act through the window as a user would, while others
 * write records or picture files directly. Modal windows go through one method, which hands
 * control back only after the employee window is active again.
 */
#include "employee_fixture.hpp"

#include <QTest>

#include "ui/qt_text.hpp"

namespace quarvesto::testing {

const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");

EmployeeWindowTest::EmployeeWindowTest() {
  logIn(QString::fromLatin1(kPassword));
  click(ui::MainWindow::Launcher, "btnApp01");
  employees = static_cast<TfrmDipendenti*>(window(ui::MainWindow::Employees));
  EXPECT_EQ(visibleWindow(), ui::MainWindow::Employees);
  // The test screen is smaller than an office one: the window gets the room of
  // a 1024 x 768 screen, which its container needs.
  employees->setWindowState(Qt::WindowNoState);
  // Works only after the maximized state is taken off above.
  employees->setGeometry(QRect(QPoint(), kOfficeScreen));
  EXPECT_TRUE(QTest::qWaitForWindowActive(employees));
}

QLineEdit* EmployeeWindowTest::field(const char* name) const {
  auto* found = find<QLineEdit>(employees, name);
  // ASSERT cannot be used in a method that returns a value, so an unknown name is recorded as a
  // failure and null is returned.
  EXPECT_NE(found, nullptr) << name;
  return found;
}

QLabel* EmployeeWindowTest::label(const char* name) const {
  auto* found = find<QLabel>(employees, name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

void EmployeeWindowTest::press(const char* control) {
  click(ui::MainWindow::Employees, control);
}

QString EmployeeWindowTest::driveModal(const std::function<void()>& open, const std::function<void(QWidget*)>& drive) {
  const QString name = onNextModal(open, [&](QWidget* modal) {
    EXPECT_TRUE(QTest::qWaitFor([modal] { return modal->isActiveWindow(); }));
    drive(modal);
  });
  // A modal window still open would keep input from the employee window.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  employees->activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([this] { return employees->isActiveWindow(); }));
  return name;
}

void EmployeeWindowTest::enterHere() {
  QTest::keyClick(focused(), Qt::Key_Return);
}

void EmployeeWindowTest::fillRequired() {
  const std::pair<const char*, const char*> kRequired[] = {
      {"txtDipendente", "Rossi Mario"},  {"txtSesso", "M"}, {"txtCel", "3331234567"}, {"txtQualifica", "Impiegato"},
      {"txtReparto", "Amministrazione"},
  };
  for (const auto& [name, text] : kRequired) field(name)->setText(QString::fromUtf8(text));
}

// Goes round the window, so the sheets may lack fields it requires, such as Cel.
void EmployeeWindowTest::storeSheets(int count) {
  for (int n = 1; n <= count; ++n) {
    TSchedaDipendente sheet;
    sheet.Dipendente = "Dipendente " + std::to_string(n);
    sheet.Reparto = "Reparto " + std::to_string(n);
    archive().append(sheet);
  }
}

std::map<QString, QString> EmployeeWindowTest::fieldTexts() const {
  std::map<QString, QString> texts;
  // Finds fields at any depth, also inside containers.
  for (const QLineEdit* each : employees->findChildren<QLineEdit*>()) texts[each->objectName()] = each->text();
  return texts;
}

QImage EmployeeWindowTest::writePicture(const std::filesystem::path& file, QSize size, QColor colour) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  EXPECT_TRUE(picture.save(ui::fromPath(file))) << file;
  // This is the picture as painted; a lossy format such as JPEG may read back slightly different.
  return picture;
}

}  // namespace quarvesto::testing
