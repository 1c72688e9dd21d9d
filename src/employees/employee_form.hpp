#pragma once

#include <QSize>

class QLabel;
class QLineEdit;
class QWidget;

namespace quarvesto {
class PhotoBox;
}

namespace quarvesto::employee_form {

// The container in the middle of the window, whatever the screen.
inline constexpr QSize kContainerSize{996, 692};
// The photo box and the placeholder portrait.
inline constexpr QSize kPhotoSize{307, 394};

// The controls the window works with by themselves; the other text fields it
// goes through in the field table.
struct Controls {
  QLineEdit* txtDipendente;
  QLineEdit* txtCodFisc;
  QLineEdit* txtPartitaIva;
  QLineEdit* txtIban;
  QLineEdit* txtEmail;
  QLabel* panInfo;
  PhotoBox* imgFoto;
  // Hidden; holds the placeholder portrait.
  PhotoBox* imgBianco;
};

// Builds the container with the toolbar, the photo column, the fields in their
// lines with their buttons, and the status band into `window`.
Controls build(QWidget* window);

}  // namespace quarvesto::employee_form
