/*
 * Declares the file chooser built on Qt's dialogs; opening treats "*.*" as every file, saving
 * passes the filter unchanged.
 */
#pragma once

#include "ui/services/file_chooser.hpp"

namespace quarvesto::ui {

class QtFileChooser : public FileChooser {
 public:
  QString openFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
  QString saveFile(QWidget* parent, const QString& caption, const QString& folder, const QString& filter) override;
};

}  // namespace quarvesto::ui
