/*
 * Turns the answer of the save dialog into the path for an exported photo, completing a name typed
 * without extension; writing the file is left to the caller.
 */
#include "employees/photo_export.hpp"

#include <QDir>
#include <QFileInfo>

#include "employees/employee_messages.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto {

namespace {

const QString kCaption = QStringLiteral("Selezionare la cartella in cui si desidera salvare il file Jpeg.");
const QString kFilter = QStringLiteral("File Jpeg (*.jpg)");
const QString kProposedName = QStringLiteral("Foto.jpg");

}  // namespace

std::optional<std::filesystem::path> choosePhotoFile(QWidget* parent, const ui::UiServices& services) {
  QString chosen = services.files.saveFile(parent, kCaption, QDir::home().filePath(kProposedName), kFilter);
  if (chosen.isEmpty()) return std::nullopt;
  // The chooser asked about the name as typed; the name it becomes is asked about here.
  if (QFileInfo(chosen).suffix().isEmpty()) {
    // Typing Foto gives Foto.jpg, whereas Foto.jpeg already has a suffix and goes through
    // unchanged, covered by the chooser's own question.
    chosen += QStringLiteral(".jpg");
    if (QFileInfo::exists(chosen) &&
        !services.messages.question(parent, QString::fromUtf8(employee_messages::kOverwritePhoto).arg(chosen)))
      return std::nullopt;
  }
  return ui::toPath(chosen);
}

}  // namespace quarvesto
