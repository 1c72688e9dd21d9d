#pragma once

#include <QString>

class QWidget;

namespace quarvesto::ui {

// The open and save file choosers. Each returns the chosen path, or an empty
// text when the user cancels. `filter` is in Qt's form ("Immagini (*.jpg *.bmp)").
class FileChooser {
 public:
  virtual ~FileChooser() = default;
  virtual QString openFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) = 0;
  virtual QString saveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) = 0;
};

}  // namespace quarvesto::ui
