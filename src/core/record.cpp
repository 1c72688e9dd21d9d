/*
 * Translates between text fields and their fixed places in a record's bytes, and lays out both
 * record types. storeField and loadFieldInto handle one field; the kFields tables tell the generic
 * encoder and decoder where each field lies. laidOut derives those offsets at compile time from
 * the order and widths listed below, so the two lists define the file format. Assertions stop the
 * build when a total size changes or a search criterion names no field.
 */
#include "record.hpp"

#include <algorithm>
#include <cstring>

#include "search_criteria.hpp"
#include "text.hpp"

namespace quarvesto {

// Writes exactly capacity + 1 bytes, so field must have that much room. Storing "AB" at capacity
// 10 gives a length byte of 2, the two letters and eight zeros.
void storeField(std::string_view text, std::size_t capacity, char* field) {
  // Trimming comes first, so outer spaces do not use up the 255 characters.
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
  // Where char is signed, a length of 200 read without the cast would become a huge size and count
  // as the full capacity.
  const std::size_t n = std::min<std::size_t>(static_cast<unsigned char>(field[0]), capacity);
  // Bytes up to 0x20 are the same characters in both code pages, so trimming
  // before the conversion gives the same text with one copy less.
  std::string_view bytes(field + 1, n);
  while (!bytes.empty() && static_cast<unsigned char>(bytes.front()) <= 0x20) bytes.remove_prefix(1);
  while (!bytes.empty() && static_cast<unsigned char>(bytes.back()) <= 0x20) bytes.remove_suffix(1);
  const bool ascii =
      std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // ASCII bytes are the same in UTF-8, so this path needs no conversion and can reuse the storage
  // of out.
  if (ascii) {
    out.assign(bytes);
  } else {
    out = text::fromCp1252(bytes);
  }
}

namespace {

// A field as the record lists it: its name, how many bytes of text it holds
// and where the record keeps it.
template <class Record>
struct FieldWidth {
  // The lists below fill these members by position, so their order matters.
  std::string_view name;
  std::size_t capacity;
  std::string Record::*member;
};

// The fields one after the other, each a length byte and its text.
template <class Record, std::size_t N>
constexpr std::array<FieldSpec<Record>, N> laidOut(const FieldWidth<Record> (&widths)[N]) {
  std::array<FieldSpec<Record>, N> fields{};
  std::size_t offset = 0;
  for (std::size_t i = 0; i < N; ++i) {
    fields[i] = {widths[i].name, offset, widths[i].capacity, widths[i].member};
    // The extra 1 is the length byte: NumNota starts at 0 with 20 bytes of text, so Data starts at
    // 21 and DataPar, 11 bytes later, at 32.
    offset += 1 + widths[i].capacity;
  }
  return fields;
}

// The end of the last field is the size of the record, because laidOut places the fields without
// gaps.
template <class Record, std::size_t N>
constexpr std::size_t sizeOnDisk(const std::array<FieldSpec<Record>, N>& fields) {
  return fields.back().offset + 1 + fields.back().capacity;
}

// Evaluated in a static_assert, so a misspelt criterion fails the build rather than a search.
template <class Record, std::size_t N, std::size_t M>
constexpr bool namesFields(const std::array<FieldSpec<Record>, N>& fields,
                           const std::array<std::string_view, M>& names) {
  for (const std::string_view name : names)
    if (std::none_of(fields.begin(), fields.end(), [name](const FieldSpec<Record>& f) { return f.name == name; }))
      return false;
  return true;
}

}  // namespace

using N = TSchedaNota;
// Offsets follow from this order. Swapping two entries keeps the total at 3321, so the size
// assertion stays silent while existing archives would be read into the wrong fields.
constexpr auto kNoteFields = laidOut<N>({
    {"NumNota", 20, &N::NumNota},
    {"Data", 10, &N::Data},
    {"DataPar", 10, &N::DataPar},
    {"DataRie", 10, &N::DataRie},
    {"Ufficio", 120, &N::Ufficio},
    {"Dipendente", 50, &N::Dipendente},
    {"TelCel", 30, &N::TelCel},
    {"Iban", 27, &N::Iban},
    {"CodFisc", 16, &N::CodFisc},
    {"Documenti01", 250, &N::Documenti01},
    {"Documenti02", 250, &N::Documenti02},
    {"Documenti03", 250, &N::Documenti03},
    {"Documenti04", 250, &N::Documenti04},
    {"Documenti05", 250, &N::Documenti05},
    {"Documenti06", 250, &N::Documenti06},
    {"Importo01", 12, &N::Importo01},
    {"Importo02", 12, &N::Importo02},
    {"Importo03", 12, &N::Importo03},
    {"Importo04", 12, &N::Importo04},
    {"Importo05", 12, &N::Importo05},
    {"Importo06", 12, &N::Importo06},
    {"ImportoTot", 20, &N::ImportoTot},
    {"Causale04", 50, &N::Causale04},
    {"Causale05", 50, &N::Causale05},
    {"Causale06", 50, &N::Causale06},
    {"TotAllegati", 5, &N::TotAllegati},
    {"Scopo", 250, &N::Scopo},
    {"Destinazione", 250, &N::Destinazione},
    {"Itinerario", 250, &N::Itinerario},
    {"Mezzi", 250, &N::Mezzi},
    {"Annotazioni", 250, &N::Annotazioni},
});
static_assert(sizeOnDisk(kNoteFields) == N::kSize,
              "a note's fields no longer fill its 3321 bytes: a new or wider field changes the file format");
static_assert(namesFields(kNoteFields, kNoteCriteria), "every note search criterion must name a field of the note");
// The initialiser is a constant, so the table is ready before any dynamic initialiser in another
// file runs.
const std::array<FieldSpec<N>, 31> TSchedaNota::kFields = kNoteFields;

using D = TSchedaDipendente;
// The order is the file format here too. The last field, Desc03, starts at 3105 and ends with the
// record at 3356.
constexpr auto kEmployeeFields = laidOut<D>({
    {"Dipendente", 50, &D::Dipendente},
    {"Sesso", 1, &D::Sesso},
    {"DataNasc", 10, &D::DataNasc},
    {"Cittadinanza", 50, &D::Cittadinanza},
    {"LuogoNasc", 50, &D::LuogoNasc},
    {"Indirizzo", 120, &D::Indirizzo},
    {"Citta", 50, &D::Citta},
    {"Cap", 10, &D::Cap},
    {"Nazione", 50, &D::Nazione},
    {"CodFisc", 16, &D::CodFisc},
    {"Civile", 50, &D::Civile},
    {"PartitaIva", 11, &D::PartitaIva},
    {"Studio", 120, &D::Studio},
    {"Lingue", 120, &D::Lingue},
    {"Email", 50, &D::Email},
    {"Tel", 30, &D::Tel},
    {"Cel", 30, &D::Cel},
    {"Qualifica", 50, &D::Qualifica},
    {"Reparto", 50, &D::Reparto},
    {"Disponibilita", 120, &D::Disponibilita},
    {"Mansioni", 250, &D::Mansioni},
    {"Iban", 27, &D::Iban},
    {"DataAss", 10, &D::DataAss},
    {"Retribuzione", 250, &D::Retribuzione},
    {"Note", 250, &D::Note},
    {"File01", 250, &D::File01},
    {"File02", 250, &D::File02},
    {"File03", 250, &D::File03},
    {"Desc01", 250, &D::Desc01},
    {"Desc02", 250, &D::Desc02},
    {"Desc03", 250, &D::Desc03},
});
static_assert(sizeOnDisk(kEmployeeFields) == D::kSize,
              "an employee's fields no longer fill the 3356 bytes: a new or wider field changes the file format");
static_assert(namesFields(kEmployeeFields, kEmployeeCriteria),
              "every employee search criterion must name a field of the sheet");
const std::array<FieldSpec<D>, 31> TSchedaDipendente::kFields = kEmployeeFields;

}  // namespace quarvesto
