#pragma once

#include <QRgb>
#include <Qt>
#include <string_view>

#include "app/base/fields/enter_order.hpp"
#include "app/base/fields/field_colours.hpp"

// The text fields of the note window and the rules that are data.
namespace quarvesto::note_fields {

// One text field: its normal colour, alignment and whether it can be typed into.
// The total keeps its colour also while it has the focus.
struct NoteField {
  const char* name;
  QRgb normal;
  Qt::Alignment alignment = Qt::AlignLeft;
  bool readOnly = false;
  bool highlighted = true;
};

inline constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
inline constexpr Qt::Alignment kRight = Qt::AlignRight;

inline constexpr NoteField kFields[] = {
    {"txtNumNota", ui::colours::kPaleBlue, kCentre},
    {"txtData", ui::colours::kPaleBlue, kCentre, true},
    {"txtDataPar", ui::colours::kPaleBlue, kCentre, true},
    {"txtDataRie", ui::colours::kPaleBlue, kCentre, true},
    {"txtUfficio", ui::colours::kPaleBlue},
    {"txtDipendente", ui::colours::kPaleBlue},
    {"txtTelCel", ui::colours::kPaleBlue},
    {"txtIban", ui::colours::kPaleBlue},
    {"txtCodFisc", ui::colours::kPaleBlue},
    {"txtDocumenti01", ui::colours::kWhite},
    {"txtDocumenti02", ui::colours::kWhite},
    {"txtDocumenti03", ui::colours::kWhite},
    {"txtDocumenti04", ui::colours::kWhite},
    {"txtDocumenti05", ui::colours::kWhite},
    {"txtDocumenti06", ui::colours::kWhite},
    {"txtImporto01", ui::colours::kWhite, kRight},
    {"txtImporto02", ui::colours::kWhite, kRight},
    {"txtImporto03", ui::colours::kWhite, kRight},
    {"txtImporto04", ui::colours::kWhite, kRight},
    {"txtImporto05", ui::colours::kWhite, kRight},
    {"txtImporto06", ui::colours::kWhite, kRight},
    {"txtImportoTot", ui::colours::kBeige, kRight, true, false},
    {"txtCausale04", ui::colours::kWhite},
    {"txtCausale05", ui::colours::kWhite},
    {"txtCausale06", ui::colours::kWhite},
    {"txtTotAllegati", ui::colours::kWhite, kCentre},
    {"txtScopo", ui::colours::kPaleBlue},
    {"txtDestinazione", ui::colours::kPaleBlue},
    {"txtItinerario", ui::colours::kPaleBlue},
    {"txtMezzi", ui::colours::kPaleBlue},
    {"txtAnnotazioni", ui::colours::kPaleBlue},
};

// The six amounts, in row order.
inline constexpr const char* kAmounts[] = {"txtImporto01", "txtImporto02", "txtImporto03",
                                           "txtImporto04", "txtImporto05", "txtImporto06"};
// Their working labels: the operands of the total.
inline constexpr const char* kAmountOperands[] = {"memImporto01", "memImporto02", "memImporto03",
                                                  "memImporto04", "memImporto05", "memImporto06"};
inline constexpr bool isAmount(std::string_view name) {
  for (std::string_view amount : kAmounts) {
    if (name == amount) return true;
  }
  return false;
}

inline constexpr const char* kTotal = "txtImportoTot";
inline constexpr const char* kAttachments[] = {"txtTotAllegati"};

inline constexpr ui::EnterStep kEnterOrder[] = {
    {"txtNumNota", "txtData"},
    {"txtData", "txtDataPar"},
    {"txtDataPar", "txtDataRie"},
    {"txtDataRie", "txtUfficio"},
    {"txtUfficio", "txtDipendente"},
    {"txtDipendente", "txtTelCel"},
    {"txtTelCel", "txtIban"},
    {"txtIban", "txtCodFisc"},
    {"txtCodFisc", "txtDocumenti01"},
    {"txtDocumenti01", "txtImporto01"},
    {"txtImporto01", "txtDocumenti02"},
    {"txtDocumenti02", "txtImporto02"},
    {"txtImporto02", "txtDocumenti03"},
    {"txtDocumenti03", "txtImporto03"},
    {"txtImporto03", "txtCausale04"},
    {"txtCausale04", "txtDocumenti04"},
    {"txtDocumenti04", "txtImporto04"},
    {"txtImporto04", "txtCausale05"},
    {"txtCausale05", "txtDocumenti05"},
    {"txtDocumenti05", "txtImporto05"},
    {"txtImporto05", "txtCausale06"},
    {"txtCausale06", "txtDocumenti06"},
    {"txtDocumenti06", "txtImporto06"},
    {"txtImporto06", "txtTotAllegati"},
    {"txtTotAllegati", "btnCalcolaImporti"},
    {"txtImportoTot", "txtScopo"},
    {"txtScopo", "txtDestinazione"},
    {"txtDestinazione", "txtItinerario"},
    {"txtItinerario", "txtMezzi"},
    {"txtMezzi", "txtAnnotazioni"},
    {"txtAnnotazioni", "txtNumNota"},
};

// The fields a note cannot be saved without, in the order they are checked.
struct MandatoryField {
  const char* field;
  const char* warning;
};

inline constexpr MandatoryField kMandatory[] = {
    {"txtNumNota", "Attenzione: per salvare la scheda è necessario indicare il numero progressivo della Nota Spese."},
    {"txtData", "Attenzione: per salvare la scheda è necessario indicare la data di emissione della Nota Spese."},
    {"txtUfficio", "Attenzione: per salvare la scheda è necessario indicare l'Ufficio emittente."},
    {"txtDipendente", "Attenzione: per salvare la scheda è necessario indicare il nome del dipendente."},
    {"txtTelCel", "Attenzione: per salvare la scheda è necessario indicare il numero di cellulare del dipendente."},
    {"txtIban", "Attenzione: per salvare la scheda è necessario indicare l'IBAN del dipendente."},
    {"txtCodFisc", "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del dipendente."},
};

}  // namespace quarvesto::note_fields
