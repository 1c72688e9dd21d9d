#pragma once

#include "ui/archive_messages.hpp"

// What the employee window tells the user. Each line break is a line feed
// followed by a carriage return.
namespace quarvesto::employee_messages {

using archive_messages::kAccess;
using archive_messages::kEmptyArchive;
using archive_messages::kInserted;
using archive_messages::kUpdated;

inline constexpr const char* kDuplicateNew =
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.";
inline constexpr const char* kDuplicated =
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.";
// A photo that could not be written stays in the photo box; %1 is the file.
inline constexpr const char* kPhotoNotWritten =
    "Attenzione: non è stato possibile scrivere la foto nel file:\n\r\n\r%1\n\r\n\r"
    "La foto resta visualizzata nella scheda.";
// A photo that could not be encoded as JPEG stays in the photo box too.
inline constexpr const char* kPhotoNotEncoded =
    "Attenzione: non è stato possibile convertire la foto in formato JPEG.\n\r\n\r"
    "La foto resta visualizzata nella scheda.";
// A name typed without extension gets ".jpg"; %1 is the file it then names.
inline constexpr const char* kOverwritePhoto = "Attenzione: il file %1 esiste già.\n\r\n\rSi vuole sovrascriverlo?";

}  // namespace quarvesto::employee_messages
