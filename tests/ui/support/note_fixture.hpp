#pragma once

#include <QString>
#include <ostream>

// Readable texts in the messages of failed checks; declared before anything
// that could have Google Test print a QString as a list of characters.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

#include <QLabel>
#include <QLineEdit>
#include <filesystem>
#include <map>
#include <string>

#include "app_fixture.hpp"
#include "core/archive_file.hpp"
#include "gui.hpp"
#include "notes/note_window.hpp"

namespace quarvesto::testing {

// The access message of the note window and its dialogs.
extern const QString kAccessMessage;

// The whole program logged in, with the note window opened on the archive of
// 2024 (today is 17/05/2024) in a fresh program folder.
class NoteWindowTest : public AppTest {
 protected:
  NoteWindowTest();

  QLineEdit* field(const char* name) const;
  QLabel* label(const char* name) const;
  QString position() const { return label("lblPosizione")->text(); }
  // Makes the window refer to record `number` ("" for a new note).
  void setPosition(const QString& number) { notes->setPosition(number.toULongLong()); }
  std::filesystem::path archivePath() const { return folder.noteArchive("2024"); }
  NoteArchive archive() const { return NoteArchive(archivePath()); }

  // Clicks a toolbar picture or a button of the note window with the mouse.
  void press(const char* control);
  // Runs `drive` on the modal window that `open` opens, once it is active (it
  // must close it); the note window is the active one again afterwards.
  // Returns the modal window's name, empty when none opened.
  QString driveModal(const std::function<void()>& open, const std::function<void(QWidget*)>& drive);
  // Types into the control that has the focus / presses Enter there.
  void typeHere(const QString& text);
  void enterHere();
  QWidget* focused() const { return QApplication::focusWidget(); }

  // The text fields painted focus yellow.
  std::vector<QString> yellowFields() const;
  // Makes every message box take the activation away from the note window
  // while it is up, as a real box does; the note window is active again
  // after each box.
  void boxesTakeTheActivation();

  // Fills the seven fields a note cannot be saved without.
  void fillMandatory();
  // Stores `count` notes through core, numbered "N1", "N2", ...
  void storeNotes(int count);
  // Every text field of the window by name.
  std::map<QString, QString> fieldTexts() const;
  std::vector<ShownMessage>& shown() { return services.messages.shown; }

  TfrmNoteSpese* notes;
};

ShownMessage warning(const QString& text);
ShownMessage information(const QString& text);
ShownMessage error(const QString& text);

}  // namespace quarvesto::testing
