#pragma once

#include <array>
#include <string_view>

// The fields the two search windows offer a criterion for, in the order of
// their boxes; the matching itself is RecordMatcher's.
namespace quarvesto {

inline constexpr std::array<std::string_view, 10> kNoteCriteria = {
    "NumNota", "Data",  "DataPar",      "DataRie",    "Dipendente",
    "TelCel",  "Scopo", "Destinazione", "Itinerario", "Annotazioni"};

inline constexpr std::array<std::string_view, 10> kEmployeeCriteria = {
    "Dipendente",    "DataNasc",  "Cittadinanza", "LuogoNasc", "CodFisc",
    "Disponibilita", "Qualifica", "Reparto",      "Mansioni",  "Note"};

}  // namespace quarvesto
