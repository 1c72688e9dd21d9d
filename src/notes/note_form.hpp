#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quarvesto::note_form {

// The controls the window works with by themselves; the other text fields it
// goes through in the field table.
struct Controls {
  QLineEdit* txtNumNota;
  QLineEdit* txtData;
  QLineEdit* txtDataPar;
  QLineEdit* txtUfficio;
  QLineEdit* txtIban;
  QLineEdit* txtCodFisc;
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
