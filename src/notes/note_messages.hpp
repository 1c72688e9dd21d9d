#pragma once

#include "ui/archive_messages.hpp"

// What the note window and its dialogs tell the user.
namespace quarvesto::note_messages {

using archive_messages::kAccess;
using archive_messages::kEmptyArchive;
using archive_messages::kInserted;
using archive_messages::kUpdated;

// The total is not computed while one of its amounts is not an amount; %1 is the row's description.
inline constexpr const char* kAmountNotValid = "Attenzione: l'importo della riga %1 non è un importo valido.";

}  // namespace quarvesto::note_messages
