#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Fixed-size records of text fields: one length byte, then `capacity` bytes of
// Windows-1252 text. Records are plain data plus the table of their fields;
// encoding and decoding are generic over that table.
namespace quarvesto {

template <class Record>
struct FieldSpec {
  std::string_view name;
  std::size_t offset;
  std::size_t capacity;
  std::string Record::*member;
};

// The longest text a field ever takes in, before conversion and cutting.
inline constexpr std::size_t kMaxStoredCharacters = 255;

// Store rule of one field: trim, at most 255 characters, code page, cut to capacity.
// Writes the length byte and the text; the rest of the field becomes zeros.
void storeField(std::string_view text, std::size_t capacity, char* field);
// Load rule: a length byte above the capacity reads as the capacity.
std::string loadField(const char* field, std::size_t capacity);
// The same into an existing string, reusing its storage.
void loadFieldInto(const char* field, std::size_t capacity, std::string& out);

template <class Record>
std::vector<char> encodeRecord(const Record& record) {
  std::vector<char> bytes(Record::kSize, '\0');
  for (const auto& f : Record::kFields) storeField(record.*(f.member), f.capacity, bytes.data() + f.offset);
  return bytes;
}

template <class Record>
Record decodeRecord(std::span<const char> bytes) {
  Record record;
  for (const auto& f : Record::kFields) record.*(f.member) = loadField(bytes.data() + f.offset, f.capacity);
  return record;
}

// Decodes only some fields into `record`; its other fields are left as they are.
template <class Record>
void decodeFieldsInto(Record& record, std::span<const char> bytes,
                      const std::vector<const FieldSpec<Record>*>& fields) {
  for (const auto* f : fields) loadFieldInto(bytes.data() + f->offset, f->capacity, record.*(f->member));
}

template <class Record>
std::vector<const FieldSpec<Record>*> specsOf(const std::vector<std::string Record::*>& members) {
  std::vector<const FieldSpec<Record>*> specs;
  for (const auto& f : Record::kFields)
    for (const auto member : members)
      if (f.member == member) specs.push_back(&f);
  return specs;
}

template <class Record>
const FieldSpec<Record>* findField(std::string_view name) {
  for (const auto& f : Record::kFields)
    if (f.name == name) return &f;
  return nullptr;
}

// An expense note, 3321 bytes on disk.
struct TSchedaNota {
  std::string NumNota, Data, DataPar, DataRie, Ufficio, Dipendente, TelCel, Iban, CodFisc;
  std::string Documenti01, Documenti02, Documenti03, Documenti04, Documenti05, Documenti06;
  std::string Importo01, Importo02, Importo03, Importo04, Importo05, Importo06, ImportoTot;
  std::string Causale04, Causale05, Causale06, TotAllegati;
  std::string Scopo, Destinazione, Itinerario, Mezzi, Annotazioni;

  static constexpr std::size_t kSize = 3321;
  static const std::array<FieldSpec<TSchedaNota>, 31> kFields;
  // The six expense amounts and their total, texts with a decimal comma.
  static constexpr std::array<std::string TSchedaNota::*, 7> kAmountFields = {
      &TSchedaNota::Importo01, &TSchedaNota::Importo02, &TSchedaNota::Importo03, &TSchedaNota::Importo04,
      &TSchedaNota::Importo05, &TSchedaNota::Importo06, &TSchedaNota::ImportoTot};
  bool operator==(const TSchedaNota&) const = default;
};

// An employee sheet, 3356 bytes on disk.
struct TSchedaDipendente {
  std::string Dipendente, Sesso, DataNasc, Cittadinanza, LuogoNasc, Indirizzo, Citta, Cap, Nazione;
  std::string CodFisc, Civile, PartitaIva, Studio, Lingue, Email, Tel, Cel, Qualifica, Reparto;
  std::string Disponibilita, Mansioni, Iban, DataAss, Retribuzione, Note;
  std::string File01, File02, File03, Desc01, Desc02, Desc03;

  static constexpr std::size_t kSize = 3356;
  static const std::array<FieldSpec<TSchedaDipendente>, 31> kFields;
  bool operator==(const TSchedaDipendente&) const = default;
};

}  // namespace quarvesto
