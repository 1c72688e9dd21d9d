/*
 * Brings the program to the open note window, then lets tests fill, press and inspect it by
 * control name. The constructor walks from login through the launcher and the year menu, and
 * leaves the window in `notes`, which the other helpers rely on. Modal windows go through
 * driveModal(), which gives the activation back to the note window, since typeHere() and
 * enterHere() send keys to whichever widget has the focus.
 */
#include "note_fixture.hpp"

#include <QTest>
#include <QTimer>

#include "ui/fields/field_colours.hpp"

namespace quarvesto::testing {

const QString kAccessMessage = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

NoteWindowTest::NoteWindowTest() {
  logIn(QString::fromLatin1(kPassword));
  click(ui::MainWindow::Launcher, "btnApp02");
  click(ui::MainWindow::YearMenu, "btnApriPreventivi");
  notes = static_cast<TfrmNoteSpese*>(window(ui::MainWindow::Notes));
  EXPECT_EQ(visibleWindow(), ui::MainWindow::Notes);
}

// ASSERT_NE cannot be used in a function that returns a value, so a missing field is reported and
// null still goes back to the caller.
QLineEdit* NoteWindowTest::field(const char* name) const {
  auto* found = find<QLineEdit>(notes, name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

QLabel* NoteWindowTest::label(const char* name) const {
  auto* found = find<QLabel>(notes, name);
  EXPECT_NE(found, nullptr) << name;
  return found;
}

void NoteWindowTest::press(const char* control) {
  click(ui::MainWindow::Notes, control);
}

QString NoteWindowTest::driveModal(const std::function<void()>& open, const std::function<void(QWidget*)>& drive) {
  const QString name = onNextModal(open, [&](QWidget* modal) {
    // qWaitForWindowActive may answer before the dialog has the keyboard.
    EXPECT_TRUE(QTest::qWaitFor([modal] { return modal->isActiveWindow(); }));
    drive(modal);
  });
  // `drive` has to close its window; one still open here fails the test.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Without an active window there is no focus widget, and the keys sent next would have no
  // target.
  notes->activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([this] { return notes->isActiveWindow(); }));
  return name;
}

std::vector<QString> NoteWindowTest::yellowFields() const {
  std::vector<QString> yellow;
  for (QLineEdit* each : notes->findChildren<QLineEdit*>())
    if (each->isVisible() && fieldColour(each).rgba() == ui::colours::kFocusYellow)
      yellow.push_back(each->objectName());
  return yellow;
}

// The timer is set only after the wait for the box, which runs the event loop and would otherwise
// fire it too early. The box is destroyed when the callback returns, so the note window is
// reactivated on a later pass of the event loop.
void NoteWindowTest::boxesTakeTheActivation() {
  services.messages.whileShown = [this] {
    QWidget box;
    box.setObjectName("box");
    EXPECT_TRUE(showActive(&box));
    QTimer::singleShot(0, notes, [this] {
      notes->activateWindow();
      QApplication::processEvents();
    });
  };
}

void NoteWindowTest::typeHere(const QString& text) {
  type(focused(), text);
}

void NoteWindowTest::enterHere() {
  QTest::keyClick(focused(), Qt::Key_Return);
}

// setText() emits textChanged but not textEdited, unlike typing.
void NoteWindowTest::fillMandatory() {
  const std::pair<const char*, const char*> kMandatory[] = {
      {"txtNumNota", "12"},
      {"txtData", "17/05/2024"},
      {"txtUfficio", "Sede di Bologna"},
      {"txtDipendente", "Rossi Mario"},
      {"txtTelCel", "3331234567"},
      {"txtIban", "IT60X0542811101000000123456"},
      {"txtCodFisc", "RSSMRA80A01A944X"},
  };
  for (const auto& [name, text] : kMandatory) field(name)->setText(QString::fromUtf8(text));
}

void NoteWindowTest::storeNotes(int count) {
  for (int n = 1; n <= count; ++n) {
    TSchedaNota note;
    note.NumNota = "N" + std::to_string(n);
    note.Dipendente = "Dipendente " + std::to_string(n);
    note.Ufficio = "Ufficio " + std::to_string(n);
    archive().append(note);
  }
}

// Fields with the same object name share one entry, which holds the text of the last one found.
std::map<QString, QString> NoteWindowTest::fieldTexts() const {
  std::map<QString, QString> texts;
  for (const QLineEdit* each : notes->findChildren<QLineEdit*>()) texts[each->objectName()] = each->text();
  return texts;
}

ShownMessage warning(const QString& text) {
  return {ui::MessageKind::Warning, text};
}

ShownMessage information(const QString& text) {
  return {ui::MessageKind::Information, text};
}

ShownMessage error(const QString& text) {
  return {ui::MessageKind::Error, text};
}

}  // namespace quarvesto::testing
