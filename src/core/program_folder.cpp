#include "program_folder.hpp"

#include <string>

namespace quarvesto {

std::filesystem::path ProgramFolder::noteArchive(const Year& year) const {
  return root_ / (year.text() + ".nsd");
}

std::filesystem::path ProgramFolder::photoFile(std::size_t position) const {
  return photosFolder() / ("Scheda_Dipendente_" + std::to_string(position) + ".jpg");
}

}  // namespace quarvesto
