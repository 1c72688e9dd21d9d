#pragma once

// What the windows of both archives tell the user about the archive itself.
// Each line break is a line feed followed by a carriage return.
namespace quarvesto::archive_messages {

// Every failure to reach an archive or the settings file.
inline constexpr const char* kAccess =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.";
inline constexpr const char* kInserted = "La scheda corrente è stata inserita in archivio.";
inline constexpr const char* kUpdated = "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
inline constexpr const char* kEmptyArchive = "L'archivio non contiene nessuna scheda.";

}  // namespace quarvesto::archive_messages
