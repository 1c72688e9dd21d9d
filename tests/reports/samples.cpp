// Writes the three printed pages, filled with sample data, as PDF files into
// FOLDER, for a person to look at (pdftoppm -png -r 80 FILE.pdf PAGE):
//   report_samples FOLDER [PHOTO]
#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <filesystem>
#include <iostream>

#include "core/io_error.hpp"
#include "reports/employee_sheet.hpp"
#include "reports/note_page.hpp"
#include "reports/pdf_file.hpp"
#include "reports/prepare.hpp"
#include "reports/summary_list.hpp"

namespace {

using namespace quarvesto::reports;

// Fills and lays out the expense note. Nothing here adds up the amounts, so the sample must keep
// its own sums right: 45,80 + 32,00 + 110,00 + 18,50 + 6,00 + 0,00 gives the 212,30 of
// txtImportoTot, and the five documents match txtTotAllegati. The quotes, the brackets, the empty
// txtDataRie and the overlong txtAnnotazioni try out edge cases of the layout.
PreparedReport notePage() {
  ReportTemplate page = notePageTemplate();
  fillNotePage(page,
               {
                   {"txtNumNota", "17"},
                   {"txtData", "05/03/2024"},
                   {"txtUfficio", "Ufficio Acquisti - Sede di Milano"},
                   {"txtDipendente", "Rossi Mario"},
                   {"txtTelCel", "333 1234567"},
                   {"txtCodFisc", "RSSMRA80A01F205X"},
                   {"txtIban", "IT60X0542811101000000123456"},
                   {"txtDocumenti01", "Biglietti ferroviari Milano Centrale - Torino Porta Nuova, andata e ritorno"},
                   {"txtDocumenti02", "Ricevuta fiscale ristorante \"Da Gino\" [pranzo di lavoro]"},
                   {"txtDocumenti03", "Fattura albergo n. 245/2024"},
                   {"txtDocumenti04", "Ricevuta taxi"},
                   {"txtDocumenti05", "Scontrino parcheggio"},
                   {"txtImporto01", "45,80"},
                   {"txtImporto02", "32,00"},
                   {"txtImporto03", "110,00"},
                   {"txtImporto04", "18,50"},
                   {"txtImporto05", "6,00"},
                   {"txtImporto06", "0,00"},
                   {"txtCausale04", "Taxi"},
                   {"txtCausale05", "Parcheggio"},
                   {"txtTotAllegati", "5"},
                   {"txtImportoTot", "212,30"},
                   {"txtScopo", "Riunione con il cliente per l'avvio della commessa"},
                   {"txtDestinazione", "Torino"},
                   {"txtItinerario", "Milano - Torino - Milano"},
                   {"txtMezzi", "Treno, taxi"},
                   {"txtDataPar", "04/03/2024"},
                   {"txtDataRie", ""},
                   {"txtAnnotazioni",
                    "Rientro previsto in giornata; annotazione molto lunga che non entra nella "
                    "casella e deve essere tagliata ai suoi bordi, a destra e a sinistra, senza andare a capo"},
               });
  return prepare(page);
}

PreparedReport summaryList() {
  ReportTemplate list = summaryListTemplate();
  QStringList lines;
  for (int i = 1; i <= 130; ++i)
    lines << QStringLiteral("%1   %2/03/2024   Rossi Mario                     Torino                   %3,50")
                 .arg(i, 4, 10, QLatin1Char('0'))
                 .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                 .arg(i * 7, 8);
  // A fixed date gives the same footer on each run.
  fillSummaryList(list, "Riepilogo Note Spese non ancora chiuse", lines, QDate(2024, 3, 5));
  return prepare(list);
}

// Paints the picture that main uses when no PHOTO is named, so the sheet can be printed without a
// file at hand.
QImage drawnPhoto() {
  QImage photo(800, 600, QImage::Format_RGB32);
  QPainter painter(&photo);
  QLinearGradient sky(0, 0, 0, 600);
  sky.setColorAt(0, QColor(70, 130, 180));
  sky.setColorAt(1, QColor(255, 228, 196));
  // A new QImage has uninitialised pixels; filling the whole rectangle first gives each one a
  // colour.
  painter.fillRect(photo.rect(), sky);
  painter.setBrush(QColor(65, 105, 225));
  painter.drawEllipse(QPointF(400, 250), 110, 130);
  return photo;
}

// The long txtIndirizzo and the bracketed txtNote are there to show how the sheet prints a lengthy
// text and special characters.
PreparedReport employeeSheet(const QImage& photo) {
  ReportTemplate sheet = employeeSheetTemplate();
  fillEmployeeSheet(
      sheet,
      {
          {"txtDipendente", "Bianchi Anna"},
          {"txtLuogoNasc", "Reggio nell'Emilia"},
          {"txtDataNasc", "12/07/1985"},
          {"txtSesso", "F"},
          {"txtIndirizzo", "Via Giuseppe Garibaldi 128, scala B, interno 14, presso Studio Associato Verdi"},
          {"txtCitta", "Milano"},
          {"txtCap", "20121"},
          {"txtNazione", "Italia"},
          {"txtCodFisc", "BNCNNA85L52H223Z"},
          {"txtStudio", "Laurea in Economia"},
          {"txtLingue", "Inglese, francese, tedesco"},
          {"txtReparto", "Amministrazione"},
          {"txtCivile", "Coniugata"},
          {"txtCittadinanza", "Italiana"},
          {"txtQualifica", "Impiegata di concetto"},
          {"txtDisponibilita", "Trasferte in Italia e all'estero"},
          {"txtEmail", "anna.bianchi@example.com"},
          {"txtTel", "02 1234567"},
          {"txtCel", "347 7654321"},
          {"txtDataAss", "01/02/2010"},
          {"txtIban", "IT60X0542811101000000654321"},
          {"txtPartitaIva", "01234567890"},
          {"txtRetribuzione", "2.150,00"},
          {"txtMansioni", "Contabilita' fornitori, note spese, rapporti con le banche"},
          {"txtNote", "[nessuna]"},
      },
      photo);
  return prepare(sheet);
}

}  // namespace

int main(int argc, char** argv) {
  // QGuiApplication picks its platform plugin while it is constructed, so the variable must be set
  // before. Offscreen needs no display; a value set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  // Qt has taken the options it knows out of argc and argv by now, so the count covers the
  // program's own arguments: 2 with FOLDER alone, 3 with PHOTO.
  if (argc < 2 || argc > 3) {
    std::cerr << "uso: report_samples CARTELLA [FOTO]\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const QImage photo = argc == 3 ? QImage(QString::fromLocal8Bit(argv[2])) : drawnPhoto();
  try {
    // The files are written one after another, so an IoError leaves those already written in place
    // and skips the rest.
    writePdf(notePage(), folder / "nota_spese.pdf");
    writePdf(summaryList(), folder / "riepilogo.pdf");
    writePdf(employeeSheet(photo), folder / "scheda_dipendente.pdf");
  } catch (const quarvesto::IoError& error) {
    std::cerr << error.what() << '\n';
    // Differs from the 2 for wrong usage, so a script can tell the two failures apart.
    return 4;
  }
  return 0;
}
