#include "record.hpp"

#include <algorithm>
#include <cstring>

#include "text.hpp"

namespace quarvesto {

void storeField(std::string_view text, std::size_t capacity, char* field) {
  const std::string bytes = text::toCp1252(text::left(text::trim(text), kMaxStoredCharacters));
  const std::size_t n = std::min(bytes.size(), capacity);
  field[0] = static_cast<char>(n);
  std::memcpy(field + 1, bytes.data(), n);
  std::memset(field + 1 + n, 0, capacity - n);
}

std::string loadField(const char* field, std::size_t capacity) {
  std::string out;
  loadFieldInto(field, capacity, out);
  return out;
}

void loadFieldInto(const char* field, std::size_t capacity, std::string& out) {
  const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(field[0]), capacity);
  // Bytes up to 0x20 are the same characters in both code pages, so trimming
  // before the conversion gives the same text with one copy less.
  std::string_view bytes(field + 1, n);
  while (!bytes.empty() && static_cast<unsigned char>(bytes.front()) <= 0x20) bytes.remove_prefix(1);
  while (!bytes.empty() && static_cast<unsigned char>(bytes.back()) <= 0x20) bytes.remove_suffix(1);
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    out.assign(bytes);
  } else {
    out = text::fromCp1252(bytes);
  }
}

using N = TSchedaNota;
const std::array<FieldSpec<N>, 31> TSchedaNota::kFields = {{
    {"NumNota", 0, 20, &N::NumNota},
    {"Data", 21, 10, &N::Data},
    {"DataPar", 32, 10, &N::DataPar},
    {"DataRie", 43, 10, &N::DataRie},
    {"Ufficio", 54, 120, &N::Ufficio},
    {"Dipendente", 175, 50, &N::Dipendente},
    {"TelCel", 226, 30, &N::TelCel},
    {"Iban", 257, 27, &N::Iban},
    {"CodFisc", 285, 16, &N::CodFisc},
    {"Documenti01", 302, 250, &N::Documenti01},
    {"Documenti02", 553, 250, &N::Documenti02},
    {"Documenti03", 804, 250, &N::Documenti03},
    {"Documenti04", 1055, 250, &N::Documenti04},
    {"Documenti05", 1306, 250, &N::Documenti05},
    {"Documenti06", 1557, 250, &N::Documenti06},
    {"Importo01", 1808, 12, &N::Importo01},
    {"Importo02", 1821, 12, &N::Importo02},
    {"Importo03", 1834, 12, &N::Importo03},
    {"Importo04", 1847, 12, &N::Importo04},
    {"Importo05", 1860, 12, &N::Importo05},
    {"Importo06", 1873, 12, &N::Importo06},
    {"ImportoTot", 1886, 20, &N::ImportoTot},
    {"Causale04", 1907, 50, &N::Causale04},
    {"Causale05", 1958, 50, &N::Causale05},
    {"Causale06", 2009, 50, &N::Causale06},
    {"TotAllegati", 2060, 5, &N::TotAllegati},
    {"Scopo", 2066, 250, &N::Scopo},
    {"Destinazione", 2317, 250, &N::Destinazione},
    {"Itinerario", 2568, 250, &N::Itinerario},
    {"Mezzi", 2819, 250, &N::Mezzi},
    {"Annotazioni", 3070, 250, &N::Annotazioni},
}};

using D = TSchedaDipendente;
const std::array<FieldSpec<D>, 31> TSchedaDipendente::kFields = {{
    {"Dipendente", 0, 50, &D::Dipendente},
    {"Sesso", 51, 1, &D::Sesso},
    {"DataNasc", 53, 10, &D::DataNasc},
    {"Cittadinanza", 64, 50, &D::Cittadinanza},
    {"LuogoNasc", 115, 50, &D::LuogoNasc},
    {"Indirizzo", 166, 120, &D::Indirizzo},
    {"Citta", 287, 50, &D::Citta},
    {"Cap", 338, 10, &D::Cap},
    {"Nazione", 349, 50, &D::Nazione},
    {"CodFisc", 400, 16, &D::CodFisc},
    {"Civile", 417, 50, &D::Civile},
    {"PartitaIva", 468, 11, &D::PartitaIva},
    {"Studio", 480, 120, &D::Studio},
    {"Lingue", 601, 120, &D::Lingue},
    {"Email", 722, 50, &D::Email},
    {"Tel", 773, 30, &D::Tel},
    {"Cel", 804, 30, &D::Cel},
    {"Qualifica", 835, 50, &D::Qualifica},
    {"Reparto", 886, 50, &D::Reparto},
    {"Disponibilita", 937, 120, &D::Disponibilita},
    {"Mansioni", 1058, 250, &D::Mansioni},
    {"Iban", 1309, 27, &D::Iban},
    {"DataAss", 1337, 10, &D::DataAss},
    {"Retribuzione", 1348, 250, &D::Retribuzione},
    {"Note", 1599, 250, &D::Note},
    {"File01", 1850, 250, &D::File01},
    {"File02", 2101, 250, &D::File02},
    {"File03", 2352, 250, &D::File03},
    {"Desc01", 2603, 250, &D::Desc01},
    {"Desc02", 2854, 250, &D::Desc02},
    {"Desc03", 3105, 250, &D::Desc03},
}};

}  // namespace quarvesto
