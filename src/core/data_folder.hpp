#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "program_folder.hpp"

namespace quarvesto {

// Why a folder cannot hold the program's data: `what` follows the words
// "la cartella" ("non esiste", "non è una cartella", "non è accessibile"),
// `reason` is the system's reason, when there is one.
struct FolderProblem {
  std::string what;
  std::string reason;
};

// Nothing when `folder` is a folder that can be listed and entered.
std::optional<FolderProblem> dataFolderProblem(const std::filesystem::path& folder);

// Said once when the program runs as root on a data folder root does not own:
// what it makes there is root's (in a folder its group shares, the group may
// still write it). Nothing otherwise.
std::optional<std::string> rootOnOthersFolder(const std::filesystem::path& folder);

// A data folder without a password store receives a copy of the one
// delivered with the program, so that the initial password opens it too.
// Nothing happens when the folder has a store, is the program's own, or the
// program has none to give. Raises IoError when the copy fails.
void provideDeliveredPasswordStore(const ProgramFolder& folder);

}  // namespace quarvesto
