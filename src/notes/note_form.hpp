#pragma once

#include <span>

#include "ui/fields/status_hints.hpp"

class QLabel;
class QPushButton;
class QWidget;

namespace quarvesto::note_form {

// What each toolbar and field button does, shown in the status band.
inline constexpr ui::ButtonHint kHints[] = {
    {"cmdNuovo", "Prepara la schermata per l'emissione di una nuova Nota Spese."},
    {"cmdSalva", "Salva o aggiorna la Nota Spese corrente."},
    {"cmdTrova", "Trova Note Spese in archivio."},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa della Nota Spese corrente."},
    {"cmdStampa", "Stampa la Nota Spese corrente."},
    {"cmdPrimo", "Visualizza la prima Nota Spese in archivio."},
    {"cmdIndietro", "Visualizza la Nota Spese precedente in archivio."},
    {"cmdAvanti", "Visualizza la Nota Spese successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima Nota Spese in archivio."},
    {"cmdFogliAperti", "Visualizza il riepilogo delle Note Spese non ancora chiuse."},
    {"cmdEsporta", "Esporta le Note Spese in archivio in un file di Excel."},
    {"cmdNumerazione", "Imposta il numero iniziale per la numerazione automatica delle Note Spese."},
    {"cmdGuida", "Visualizza la guida."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
    {"btnDipendente", "Importa i dati dall'archivio dei dipendenti."},
    {"btnIban", "Controlla l'IBAN."},
    {"btnCodFisc", "Controlla il codice fiscale."},
    {"btnCalcolaImporti", "Calcola il totale delle spese sostenute dal dipendente."},
};

// The controls the window works with besides its text fields, which it finds by name.
struct Controls {
  QLabel* lblFile;
  QLabel* lblPosizione;
  QLabel* lblInizio;
  QLabel* panInfo;
  QPushButton* btnFocus;
};

// Builds the toolbar, the note form top to bottom as the printed note reads,
// and the status band into `window`.
Controls build(QWidget* window);

}  // namespace quarvesto::note_form
