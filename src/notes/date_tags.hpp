#pragma once

// The date fields of the note window and the word each writes into the date
// dialog's caller tag: "Importa" writes the date into the field of the word.
namespace quarvesto::date_tags {

struct DateTag {
  const char* field;
  const char* word;
};

inline constexpr DateTag kDateTags[] = {
    {"txtData", "notespese_data"},
    {"txtDataPar", "notespese_datapar"},
    {"txtDataRie", "notespese_datarie"},
};

}  // namespace quarvesto::date_tags
