/*
 * Describes the note window's text fields in one table, whose rows tie a control's name to a
 * record member, its look, its roles and its grid cell. The form builder walks the table to create
 * the line edits, places the rows grid by grid, and takes the tab order from the Enter order. The
 * print dialogs read the same rows to turn the window's texts into a record. The amount and
 * expense lists after the table follow the order of its expense rows, so they must change
 * together.
 */
#pragma once

#include <iterator>
#include <vector>

#include "core/record.hpp"
#include "ui/fields/field_table.hpp"

// The text fields of the note window, in the order Enter goes through them.
namespace quarvesto::note_fields {

using Row = ui::FieldRow<TSchedaNota>;
using N = TSchedaNota;

inline constexpr QRgb kBlue = ui::colours::kPaleBlue;
inline constexpr QRgb kWhite = ui::colours::kWhite;
// Horizontal part only, here and in kRight: the form builder adds AlignVCenter to whatever a row
// gives, so a vertical flag would clash with it.
inline constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
inline constexpr Qt::Alignment kRight = Qt::AlignRight;
// kReadOnly keeps dates from being typed into the line edit, and kFitsWidth fixes its width to the
// field's capacity plus margins instead of letting it stretch.
inline constexpr unsigned kDateField = ui::kReadOnly | ui::kDate | ui::kFitsWidth;
// With kAmount the builder sets no maximum length, since the normalised text may be longer than
// the typed one, and makes the width a minimum, since the wider total shares the column.
inline constexpr unsigned kAmountField = ui::kAmount | ui::kFitsWidth;

// The grids of the form, top down.
inline constexpr int kHeader = 1;    // number, dates, office and employee
// The heading and the column captions take rows 0 and 1, so expense n sits in row n + 1: the first
// in row 2, the sixth in row 7. The totals follow in row 8.
inline constexpr int kExpenses = 2;  // the expenses and their total
// Below the heading in row 0, captions take columns 0 and 2 and fields columns 1 and 3; the
// remarks span columns 1 to 3.
inline constexpr int kTrip = 3;      // the trip details and the remarks

// A cell gives grid, row, column and, where needed, column span and alignment. A captioned row
// needs a column of at least 1, as its caption goes one to the left: txtData in column 3 has
// lblData in column 2. Names must be unique, since controls and their side buttons are looked up
// by them. Moving a row changes the Enter and Tab order, not its place on screen.
inline constexpr Row kFields[] = {
    {.name = "txtNumNota",
     .member = &N::NumNota,
     .label = {"icoNumNota", "NOTA SPESE N."},
     .normal = kBlue,
     .alignment = kCentre,
     .roles = ui::kFitsWidth,
     .mandatory = "Attenzione: per salvare la scheda è necessario indicare il numero progressivo della Nota Spese.",
     .cell = {kHeader, 0, 1, 1, Qt::AlignLeft}},
    {.name = "txtData",
     .member = &N::Data,
     .label = {"lblData", "Data emissione:"},
     .normal = kBlue,
     .alignment = kCentre,
     .roles = kDateField,
     .mandatory = "Attenzione: per salvare la scheda è necessario indicare la data di emissione della Nota Spese.",
     .dateWord = "notespese_data",
     .cell = {kHeader, 0, 3}},
    {.name = "txtDataPar",
     .member = &N::DataPar,
     .label = {"lblDataPar", "Data partenza:"},
     .normal = kBlue,
     .alignment = kCentre,
     .roles = kDateField,
     .dateWord = "notespese_datapar",
     .cell = {kHeader, 0, 5}},
    {.name = "txtDataRie",
     .member = &N::DataRie,
     .label = {"lblDataRie", "Data rientro:"},
     .normal = kBlue,
     .alignment = kCentre,
     .roles = kDateField,
     .dateWord = "notespese_datarie",
     .cell = {kHeader, 0, 7}},
    {.name = "txtUfficio",
     .member = &N::Ufficio,
     .label = {"lblUfficio", "Ufficio emittente:"},
     .normal = kBlue,
     .mandatory = "Attenzione: per salvare la scheda è necessario indicare l'Ufficio emittente.",
     .cell = {kHeader, 1, 1, 7}},
    {.name = "txtDipendente",
     .member = &N::Dipendente,
     .label = {"lblDipendente", "Dipendente:"},
     .normal = kBlue,
     .mandatory = "Attenzione: per salvare la scheda è necessario indicare il nome del dipendente.",
     .cell = {kHeader, 2, 1, 3}},
    {.name = "txtTelCel",
     .member = &N::TelCel,
     .label = {"lblTelCel", "Tel. cellulare:"},
     .normal = kBlue,
     .mandatory = "Attenzione: per salvare la scheda è necessario indicare il numero di cellulare del dipendente.",
     .cell = {kHeader, 2, 5, 3}},
    {.name = "txtIban",
     .member = &N::Iban,
     .label = {"lblIban", "IBAN:"},
     .normal = kBlue,
     .roles = ui::kUpperCase,
     .mandatory = "Attenzione: per salvare la scheda è necessario indicare l'IBAN del dipendente.",
     .cell = {kHeader, 3, 1, 3}},
    {.name = "txtCodFisc",
     .member = &N::CodFisc,
     .label = {"lblCodFisc", "Codice fiscale:"},
     .normal = kBlue,
     .roles = ui::kUpperCase,
     .mandatory = "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del dipendente.",
     .cell = {kHeader, 3, 5, 3}},
    {.name = "txtDocumenti01", .member = &N::Documenti01, .spoken = "Documenti trasporto", .cell = {kExpenses, 2, 1}},
    {.name = "txtImporto01",
     .member = &N::Importo01,
     .spoken = "Importo trasporto",
     .alignment = kRight,
     .roles = kAmountField,
     .cell = {kExpenses, 2, 2}},
    {.name = "txtDocumenti02", .member = &N::Documenti02, .spoken = "Documenti pasti", .cell = {kExpenses, 3, 1}},
    {.name = "txtImporto02",
     .member = &N::Importo02,
     .spoken = "Importo pasti",
     .alignment = kRight,
     .roles = kAmountField,
     .cell = {kExpenses, 3, 2}},
    {.name = "txtDocumenti03",
     .member = &N::Documenti03,
     .spoken = "Documenti pernottamenti",
     .cell = {kExpenses, 4, 1}},
    {.name = "txtImporto03",
     .member = &N::Importo03,
     .spoken = "Importo pernottamenti",
     .alignment = kRight,
     .roles = kAmountField,
     .cell = {kExpenses, 4, 2}},
    {.name = "txtCausale04", .member = &N::Causale04, .spoken = "Causale riga 4", .cell = {kExpenses, 5, 0}},
    {.name = "txtDocumenti04", .member = &N::Documenti04, .spoken = "Documenti riga 4", .cell = {kExpenses, 5, 1}},
    {.name = "txtImporto04",
     .member = &N::Importo04,
     .spoken = "Importo riga 4",
     .alignment = kRight,
     .roles = kAmountField,
     .cell = {kExpenses, 5, 2}},
    {.name = "txtCausale05", .member = &N::Causale05, .spoken = "Causale riga 5", .cell = {kExpenses, 6, 0}},
    {.name = "txtDocumenti05", .member = &N::Documenti05, .spoken = "Documenti riga 5", .cell = {kExpenses, 6, 1}},
    {.name = "txtImporto05",
     .member = &N::Importo05,
     .spoken = "Importo riga 5",
     .alignment = kRight,
     .roles = kAmountField,
     .cell = {kExpenses, 6, 2}},
    {.name = "txtCausale06", .member = &N::Causale06, .spoken = "Causale riga 6", .cell = {kExpenses, 7, 0}},
    {.name = "txtDocumenti06", .member = &N::Documenti06, .spoken = "Documenti riga 6", .cell = {kExpenses, 7, 1}},
    {.name = "txtImporto06",
     .member = &N::Importo06,
     .spoken = "Importo riga 6",
     .alignment = kRight,
     .roles = kAmountField,
     .cell = {kExpenses, 7, 2}},
    // Enter here moves to the total button without pressing it.
    {.name = "txtTotAllegati",
     .member = &N::TotAllegati,
     .label = {"icoTotAllegati", "N. TOTALE ALLEGATI :"},
     .alignment = kCentre,
     .roles = ui::kDigitsOnly | ui::kFitsWidth,
     .next = "btnCalcolaImporti",
     .cell = {kExpenses, 8, 1}},
    // The total starts the second Enter sequence: the trip details, then back to the number.
    {.name = "txtImportoTot",
     .member = &N::ImportoTot,
     .spoken = "Totale spese",
     .normal = ui::colours::kBeige,
     .alignment = kRight,
     .roles = ui::kReadOnly | ui::kNoHighlight | ui::kFitsWidth,
     .cell = {kExpenses, 8, 2}},
    {.name = "txtScopo",
     .member = &N::Scopo,
     .label = {"icoScopo", "SCOPO DEL VIAGGIO :"},
     .normal = kBlue,
     .cell = {kTrip, 1, 1}},
    {.name = "txtDestinazione",
     .member = &N::Destinazione,
     .label = {"icoDestinazione", "DESTINAZIONE :"},
     .normal = kBlue,
     .cell = {kTrip, 1, 3}},
    {.name = "txtItinerario",
     .member = &N::Itinerario,
     .label = {"icoItinerario", "ITINERARIO :"},
     .normal = kBlue,
     .cell = {kTrip, 2, 1}},
    {.name = "txtMezzi",
     .member = &N::Mezzi,
     .label = {"icoMezzi", "MEZZI DI TRASPORTO :"},
     .normal = kBlue,
     .cell = {kTrip, 2, 3}},
    {.name = "txtAnnotazioni",
     .member = &N::Annotazioni,
     .label = {"icoAnnotazioni", "ANNOTAZIONI :"},
     .normal = kBlue,
     .cell = {kTrip, 3, 1, 3}},
};

// Must equal the name of the total's row, which the builder recognises by this text to give it a
// minimum width instead of a fixed one. That row lacks kAmount, which keeps the total out of its
// own operands.
inline constexpr const char* kTotal = "txtImportoTot";
// The amounts take at most twelve typed characters, as many as an amount keeps
// when stored; normalised they show up to three more (",00").
inline constexpr int kAmountTypedLimit = 12;
// 12 + 3 = 15 characters, the width an amount field reserves: 999999999999 typed shows as
// 999999999999,00. It sizes the field and does not limit typing.
inline constexpr int kAmountShownLimit = kAmountTypedLimit + 3;

// The amounts in row order, and their working labels: the operands of the total.
inline const std::vector<const char*> kAmounts = ui::namesWith<TSchedaNota>(kFields, ui::kAmount);
// The form builder creates a hidden label for each name, starting at 0,00. Keep the order of
// kAmounts, so that index 3 means both txtImporto04 and memImporto04.
inline constexpr const char* kAmountOperands[] = {"memImporto01", "memImporto02", "memImporto03",
                                                  "memImporto04", "memImporto05", "memImporto06"};
// The expense rows with a fixed description; the other three are described in
// their own field.
inline constexpr ui::FieldLabel kFixedExpenses[] = {
    {"icoTrasporto", "TRASPORTO :"}, {"icoPasti", "PASTI :"}, {"icoPernottamenti", "PERNOTTAMENTI :"}};
// These fields take grid rows 5 to 7, after the fixed captions in rows 2 to 4, so index 0 here
// describes the fourth amount.
inline constexpr const char* kFreeExpenses[] = {"txtCausale04", "txtCausale05", "txtCausale06"};
// Holds as 3 + 3 = 6. The operands are counted because kAmounts is a vector filled at run time,
// whose size cannot be checked here.
static_assert(std::size(kFixedExpenses) + std::size(kFreeExpenses) == std::size(kAmountOperands),
              "every expense row needs a description: a fixed caption or a field of its own");

}  // namespace quarvesto::note_fields
