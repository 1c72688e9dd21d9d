/*
 * Asks for file names through Qt's static dialogs, which block until the user answers and return
 * an empty string when the choice is cancelled.
 */
#include "app/base/services/qt_file_chooser.hpp"

#include <QFileDialog>

namespace quarvesto::ui {

QString QtFileChooser::openFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
  return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString QtFileChooser::saveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) {
  return QFileDialog::getSaveFileName(parent, caption, folder, filter);
}

}  // namespace quarvesto::ui
