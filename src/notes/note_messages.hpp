#pragma once

// What the note window and its dialogs tell the user.
namespace quarvesto::note_messages {

// Every failure to reach the archive or the settings file. Each line break is
// a line feed followed by a carriage return.
inline constexpr const char* kAccess =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.";
inline constexpr const char* kInserted = "La scheda corrente è stata inserita in archivio.";
inline constexpr const char* kUpdated = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
inline constexpr const char* kEmptyArchive = "L'archivio non contiene nessuna scheda.";

}  // namespace quarvesto::note_messages
