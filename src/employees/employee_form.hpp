#pragma once

#include <QSize>

#include "ui/fields/status_hints.hpp"

class QLabel;
class QWidget;

namespace quarvesto {
class PhotoBox;
}

namespace quarvesto::employee_form {

// The container in the middle of the window, whatever the screen.
inline constexpr QSize kContainerSize{996, 692};
// The photo box and the placeholder portrait.
inline constexpr QSize kPhotoSize{307, 394};

// What each toolbar, photo and field button does, shown in the status band.
inline constexpr ui::ButtonHint kHints[] = {
    {"cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda."},
    {"cmdDuplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
    {"cmdSalva", "Salva la scheda in archivio."},
    {"cmdTrova", "Trova una scheda in archivio."},
    {"cmdFile", "Allega file alla scheda."},
    {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda."},
    {"cmdStampa", "Stampa la scheda."},
    {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
    {"cmdSlideshow", "Esegui lo slide show."},
    {"cmdGuida", "Visualizza la guida."},
    {"cmdEsci", "Esci da questa schermata di lavoro."},
    {"btnCaricaFoto", "Carica una foto esistente."},
    {"btnWebcam", "Cattura la foto con una webcam."},
    {"btnSalvaFoto", "Salva la foto su disco."},
    {"btnCancFoto", "Cancella la foto."},
    {"btnZoomFoto", "Visualizza la foto nelle sue dimensioni reali."},
    {"btnCodFisc", "Controlla il codice fiscale."},
    {"btnPartitaIva", "Controlla il numero di partita IVA."},
    {"btnIban", "Controlla l'IBAN."},
    {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
};

// The controls the window works with besides its text fields and buttons,
// which it finds by name.
struct Controls {
  QLabel* lblPosizione;
  QLabel* panInfo;
  PhotoBox* imgFoto;
  // Hidden; holds the placeholder portrait.
  PhotoBox* imgBianco;
};

// Builds the container with the toolbar, the photo column, the fields in their
// lines and the status band into `window`.
Controls build(QWidget* window);

}  // namespace quarvesto::employee_form
