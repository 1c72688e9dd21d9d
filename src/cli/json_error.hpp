#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

#include "input_file.hpp"

namespace quarvesto::cli {

// What the JSON parser found wrong, in Italian: what it met and what it
// expected there ("fine dell'ingresso inattesa; atteso '[', '{' o un valore").
std::string jsonErrorText(const nlohmann::detail::exception& error);

// Where the parser stopped in the input, "riga 2, colonna 7": `position` is
// how many bytes it had read, the one it stopped at included. Lines and
// columns count from 1, columns in characters. Reads the input again from its
// start.
std::string placeInInput(InputFile& in, std::size_t position);

}  // namespace quarvesto::cli
