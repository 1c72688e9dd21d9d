#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "record.hpp"

namespace quarvesto {

// One column of the spreadsheet export: its title, its width in pixels and the
// note field it shows. Both export files (Note_Spese.xls and Note_Spese.xlsx)
// take their columns from this one table.
struct ExportFileColumn {
  std::string_view title;
  int widthPixels;
  std::string TSchedaNota::*field;
};

inline constexpr std::array<ExportFileColumn, 16> kExportFileColumns = {{
    {"Nota Spesa n.", 200, &TSchedaNota::NumNota},
    {"Data emissione", 180, &TSchedaNota::Data},
    {"Data partenza", 180, &TSchedaNota::DataPar},
    {"Data rientro", 180, &TSchedaNota::DataRie},
    {"Ufficio emittente", 250, &TSchedaNota::Ufficio},
    {"Dipendente", 250, &TSchedaNota::Dipendente},
    {"Tel. cel.", 200, &TSchedaNota::TelCel},
    {"IBAN", 300, &TSchedaNota::Iban},
    {"Codice fiscale", 250, &TSchedaNota::CodFisc},
    {"Scopo del viaggio", 400, &TSchedaNota::Scopo},
    {"Destinazione", 400, &TSchedaNota::Destinazione},
    {"Itinerario", 400, &TSchedaNota::Itinerario},
    {"Mezzi di trasporto", 400, &TSchedaNota::Mezzi},
    {"Annotazioni", 400, &TSchedaNota::Annotazioni},
    {"N. totale allegati", 200, &TSchedaNota::TotAllegati},
    {"Totale spese", 200, &TSchedaNota::ImportoTot},
}};

// The export window's grid shows ten empty rows for an archive without notes,
// and both exports write them.
inline constexpr std::size_t kEmptyExportRows = 10;

}  // namespace quarvesto
