#pragma once

class QLabel;
class QPushButton;
class QWidget;

namespace quarvesto::note_form {

// The controls the window works with besides its text fields, which it finds by name.
struct Controls {
  QLabel* lblFile;
  QLabel* lblInizio;
  QLabel* panInfo;
  QPushButton* btnFocus;
};

// Builds the toolbar and the buttons of the note window's commands, the note
// form top to bottom as the printed note reads, and the status band into
// `window`.
Controls build(QWidget* window);

}  // namespace quarvesto::note_form
