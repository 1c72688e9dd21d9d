/*
 * Builds the paths that depend on a year or a record number, and tells whether data and program
 * share a folder.
 */
#include "program_folder.hpp"

#include <string>
#include <system_error>

namespace quarvesto {

std::filesystem::path ProgramFolder::noteArchive(const Year& year) const {
  return root_ / (year.text() + ".nsd");
}

bool ProgramFolder::dataBesideProgram() const {
  std::error_code unknown;
  // Equal paths need no disk access; with the error code, a failed lookup gives false instead of
  // throwing.
  return root_ == programFiles_ || std::filesystem::equivalent(root_, programFiles_, unknown);
}

std::filesystem::path ProgramFolder::photoFile(std::size_t position) const {
  return photosFolder() / ("Scheda_Dipendente_" + std::to_string(position) + ".jpg");
}

}  // namespace quarvesto
