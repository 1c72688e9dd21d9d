#pragma once

#include "ui/archive_messages.hpp"

// What the note window and its dialogs tell the user.
namespace quarvesto::note_messages {

using archive_messages::kAccess;
using archive_messages::kEmptyArchive;
using archive_messages::kInserted;
using archive_messages::kUpdated;

}  // namespace quarvesto::note_messages
