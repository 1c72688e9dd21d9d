/*
 * Judges whether a folder can serve as data folder, words the warning for root, and gives a folder
 * without a password store a copy of the delivered one. The functions share no state and ask the
 * file system afresh at each call. The first two answer through their return value and change
 * nothing on disk; the last one writes.
 */
#include "data_folder.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "file_write.hpp"
#include "io_error.hpp"
#include "shared_folder.hpp"

namespace quarvesto {

std::optional<FolderProblem> dataFolderProblem(const std::filesystem::path& folder) {
  std::error_code ec;
  const auto status = std::filesystem::status(folder, ec);
  // Asked before ec, which may be set for a missing folder too.
  if (status.type() == std::filesystem::file_type::not_found) return FolderProblem{"non esiste", ""};
  if (ec) return FolderProblem{"non è accessibile", systemErrorText(ec.value())};
  if (!std::filesystem::is_directory(status)) return FolderProblem{"non è una cartella", ""};
  if (::access(folder.c_str(), R_OK | X_OK) != 0) return FolderProblem{"non è accessibile", systemErrorText(errno)};
  return std::nullopt;
}

std::optional<std::string> rootOnOthersFolder(const std::filesystem::path& folder) {
  struct stat st {};
  // A folder that cannot be examined gives no warning.
  if (::geteuid() != 0 || ::stat(folder.c_str(), &st) != 0 || st.st_uid == 0) return std::nullopt;
  return "Attenzione: il programma è in uso come root sulla cartella dei dati " + folder.string() +
         ", che non è di root: i file che crea o riscrive saranno di root" +
         (shared_folder::isShared(folder) ? " e del gruppo della cartella."
                                          : " e gli altri utenti non potranno scriverli.");
}

void provideDeliveredPasswordStore(const ProgramFolder& folder) {
  const std::filesystem::path store = folder.passwordStore();
  const std::filesystem::path delivered = folder.deliveredPasswordStore();
  std::error_code ec;
  // symlink_status() does not follow links, so even a link that leads nowhere counts as a store
  // and is left alone.
  if (std::filesystem::equivalent(store.parent_path(), delivered.parent_path(), ec) ||
      std::filesystem::symlink_status(store, ec).type() != std::filesystem::file_type::not_found ||
      !std::filesystem::is_regular_file(delivered, ec))
    return;
  std::ifstream in(delivered, std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw IoError("impossibile leggere l'archivio delle password consegnato", delivered, errno);
  // Goes through a temporary file and a rename, so a half-written store does not appear under the
  // store's name.
  replaceFileContent(store, content);
}

}  // namespace quarvesto
