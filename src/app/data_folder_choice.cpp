/*
 * Settles which folder holds the data: the executable's own without the option, otherwise the
 * named one once it has passed its check. Problems reach the user through the message service; an
 * empty result stops the start, a warning does not.
 */
#include "app/data_folder_choice.hpp"

#include "core/data_folder.hpp"
#include "core/io_error.hpp"
#include "ui/access_failure.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto {

namespace {

const QString kFolderOption = QStringLiteral("--folder");

void warnOfRoot(const ProgramFolder& folder, ui::MessageService& messages) {
  if (const auto warning = rootOnOthersFolder(folder.root())) messages.warning(nullptr, ui::fromUtf8(*warning));
}

}  // namespace

std::optional<ProgramFolder> chooseDataFolder(const QStringList& arguments, const QString& executableFolder,
                                              ui::MessageService& messages) {
  const ProgramFolder beside(ui::toPath(executableFolder));
  // Only a whole argument equal to the option counts, and the first one wins when it is repeated.
  const qsizetype option = arguments.indexOf(kFolderOption);
  if (option < 0) {
    warnOfRoot(beside, messages);
    return beside;
  }
  // With the option last there is no name to read: for two arguments and the option at index 1, 1
  // + 1 reaches the size 2.
  if (option + 1 >= arguments.size()) {
    messages.error(nullptr, QStringLiteral("Dopo %1 manca il nome della cartella dei dati.").arg(kFolderOption));
    return std::nullopt;
  }
  const QString given = arguments[option + 1];
  const ProgramFolder folder(ui::toPath(given), beside.root());
  if (const auto problem = dataFolderProblem(folder.root())) {
    QString text = QStringLiteral("La cartella dei dati %1:\n%2").arg(ui::fromUtf8(problem->what), given);
    // The reason gets a line of its own only when there is one, so the message never ends in an
    // empty line.
    if (!problem->reason.empty()) text += QStringLiteral("\n") + ui::fromUtf8(problem->reason);
    messages.error(nullptr, text);
    return std::nullopt;
  }
  warnOfRoot(folder, messages);
  try {
    provideDeliveredPasswordStore(folder);
  } catch (const IoError& failure) {
    // The login then tells that the password cannot be read.
    ui::showAccessFailure(
        messages, nullptr, ui::MessageKind::Warning,
        QStringLiteral("Impossibile copiare l'archivio delle password nella cartella dei dati:\n%1").arg(given),
        failure);
  }
  return folder;
}

}  // namespace quarvesto
