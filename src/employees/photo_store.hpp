#pragma once

#include <QImage>
#include <cstddef>
#include <filesystem>

#include "core/program_folder.hpp"

// The employees' photos on disk: Anagrafica/Scheda_Dipendente_<n>.jpg for
// record n, and pictures the user exports or imports.
namespace quarvesto::photo_store {

// The picture in a JPEG or bitmap file (or any other format the program
// reads); a null image when it cannot be read.
QImage readPicture(const std::filesystem::path& file);

// Photo n, the Anagrafica folder made first when it is missing; a null image
// when there is no such photo or it cannot be read.
QImage readPhoto(const ProgramFolder& folder, std::size_t n);

// Writes `picture` as a JPEG file, whole or not at all: on a failure the file
// already at `file` is left as it was. Raises IoError naming `file`.
void writeJpeg(const std::filesystem::path& file, const QImage& picture);

// Writes `picture` as photo n, the Anagrafica folder made first when it is
// missing. Raises IoError naming what could not be written, also when photo n
// is there but is not a regular file (a folder, a pipe, a device).
void writePhoto(const ProgramFolder& folder, std::size_t n, const QImage& picture);

}  // namespace quarvesto::photo_store
