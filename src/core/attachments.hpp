#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "program_folder.hpp"
#include "record.hpp"

namespace quarvesto {

// The three attachment slots of an employee sheet; each holds the name of a
// file in Documenti_Allegati.
inline constexpr std::array<std::string TSchedaDipendente::*, 3> kAttachmentSlots = {
    &TSchedaDipendente::File01, &TSchedaDipendente::File02, &TSchedaDipendente::File03};

// A name a slot can hold, so that the slot always names the copied file. A
// Cyrillic letter is written in Latin letters; each other character
// Windows-1252 has no byte for (and '\\', which the program takes for a folder)
// becomes '_'; blanks at the ends go, as the record drops them; a name longer
// than a slot is cut before its extension, which stays.
std::string storableAttachmentName(std::string_view fileName);

// The name under which a chosen file is kept in Documenti_Allegati.
struct AttachmentName {
  std::string name;
  // The file's own name, which may be the name of a file already there. A name
  // made for the archive (storableAttachmentName changed it) is one that no
  // entry of the folder has: two different files never become one.
  bool own;
};
AttachmentName attachmentNameFor(const ProgramFolder& folder, std::string_view fileName);

// Where the file a slot names lies.
enum class AttachmentPlace {
  Inside,       // in Documenti_Allegati, or not there at all
  BadName,      // empty, or a name that could lead out of the folder
  LinkOutside,  // a symbolic link that, followed, leads out of the folder
};
AttachmentPlace attachmentPlace(const ProgramFolder& folder, std::string_view slotName);

// Documenti_Allegati/<name> for a slot's name, trimmed, when its file lies
// Inside. A name that could lead out of that folder (holding '/' or '\',
// absolute, "." or "..") or that is empty, and a link that leads out of it,
// have no file: nullopt.
std::optional<std::filesystem::path> attachmentPath(const ProgramFolder& folder, std::string_view slotName);

// Copies `source` into Documenti_Allegati under `name` (creating the folder
// when it is missing), replacing a file of that name whole or not at all: on a
// failure the file already there is left as it was. Raises IoError, also for a
// name attachmentPath() refuses.
void copyAttachment(const ProgramFolder& folder, const std::filesystem::path& source, std::string_view name);

}  // namespace quarvesto
