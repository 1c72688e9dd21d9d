#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "arguments.hpp"
#include "core/program_folder.hpp"

namespace quarvesto::cli {

// notes count|show|list|search|export|numbering|add|pdf YEAR ...
int runNotes(const ProgramFolder& folder, Arguments& args, std::ostream& out);
// employees count|show|list|search|add ...
int runEmployees(const ProgramFolder& folder, Arguments& args, std::ostream& out);

}  // namespace quarvesto::cli
