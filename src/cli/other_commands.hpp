/*
 * Declares the commands main runs for check, amount and verify; only the last takes the data
 * folder.
 */
#pragma once

#include <ostream>

#include "arguments.hpp"
#include "core/program_folder.hpp"

namespace quarvesto::cli {

int runCheck(Arguments& args, std::ostream& out);
int runAmount(Arguments& args, std::ostream& out);
int runVerify(const ProgramFolder& folder, Arguments& args, std::ostream& out);

}  // namespace quarvesto::cli
