#include "program_folder.hpp"

#include <string>

namespace quarvesto {

std::filesystem::path ProgramFolder::noteArchive(std::string_view year) const {
  return root_ / (std::string(year) + ".nsd");
}

}  // namespace quarvesto
