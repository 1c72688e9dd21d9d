// Saves a picture of each window of the program for a person to look at:
//   ui_snapshots FOLDER
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "app/application.hpp"
#include "app/base/qt_text.hpp"
#include "app/help/informative_window.hpp"
#include "core/archive_file.hpp"
#include "core/password_store.hpp"
#include "notes/date_dialog.hpp"
#include "notes/export_window.hpp"
#include "notes/note_search_window.hpp"
#include "notes/note_window.hpp"
#include "notes/numbering_dialog.hpp"
#include "notes/open_notes_window.hpp"
#include "support/temp_folder.hpp"
#include "test_services.hpp"

namespace {

// A note as an office would fill it in.
constexpr std::pair<const char*, const char*> kNote[] = {
    {"txtNumNota", "127"},
    {"txtDataPar", "13/05/2024"},
    {"txtDataRie", "15/05/2024"},
    {"txtUfficio", "Ufficio Amministrazione - Sede di Bologna"},
    {"txtDipendente", "Bianchi Giulia"},
    {"txtTelCel", "347 1234567"},
    {"txtIban", "IT60X0542811101000000123456"},
    {"txtCodFisc", "BNCGLI85M52A944K"},
    {"txtDocumenti01", "Biglietti Trenitalia Bologna-Roma A/R n. 4471 e 4472"},
    {"txtImporto01", "148,60"},
    {"txtDocumenti02", "Ricevute ristorante Da Enzo, Trattoria Il Sole"},
    {"txtImporto02", "62,50"},
    {"txtDocumenti03", "Fattura Hotel Quirinale n. 2024/318 (2 notti)"},
    {"txtImporto03", "236,00"},
    {"txtCausale04", "Taxi"},
    {"txtDocumenti04", "Ricevuta taxi stazione Termini - sede cliente"},
    {"txtImporto04", "18,00"},
    {"txtCausale05", "Parcheggio"},
    {"txtDocumenti05", "Scontrino parcheggio stazione Centrale"},
    {"txtImporto05", "24,00"},
    {"txtTotAllegati", "7"},
    {"txtImportoTot", "489,10"},
    {"txtScopo", "Incontro con il cliente per l'avvio del progetto di fatturazione elettronica"},
    {"txtDestinazione", "Roma, via Nazionale 12"},
    {"txtItinerario", "Bologna - Roma - Bologna"},
    {"txtMezzi", "Treno, taxi"},
    {"txtAnnotazioni", "Rientro anticipato di un giorno rispetto al programma."},
};

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  quarvesto::testing::TempFolder temp;
  const quarvesto::ProgramFolder folder(temp.path());
  quarvesto::PasswordStore(folder).write("QUARVESTO");
  quarvesto::testing::TestServices services;
  quarvesto::Application application(folder, services.services());

  using quarvesto::ui::MainWindow;
  const std::pair<MainWindow, const char*> kShots[] = {
      {MainWindow::Login, "shot-login.png"},
      {MainWindow::PasswordChange, "shot-password-change.png"},
      {MainWindow::Launcher, "shot-launcher.png"},
      {MainWindow::YearMenu, "shot-year-menu.png"},
  };
  for (const auto& [which, file] : kShots) {
    application.show(which);
    QWidget* window = application.window(which);
    if (!QTest::qWaitForWindowExposed(window)) return 1;
    if (!window->grab().save(out + u'/' + QString::fromLatin1(file))) return 1;
  }
  // The note stored, then shown as browsing shows it.
  quarvesto::TSchedaNota note;
  note.Data = "17/05/2024";
  for (const auto& [name, text] : kNote)
    note.*(quarvesto::findField<quarvesto::TSchedaNota>(std::string_view(name).substr(3))->member) = text;
  const auto archive = folder.noteArchive("2024");
  quarvesto::NoteArchive(archive).append(note);
  auto* notes = static_cast<quarvesto::TfrmNoteSpese*>(application.window(MainWindow::Notes));
  notes->setArchiveFile(archive);
  application.show(MainWindow::Notes);
  notes->showRecord(1);
  if (!QTest::qWaitForWindowExposed(notes) || !notes->grab().save(out + QStringLiteral("/shot-notes.png"))) return 1;
  quarvesto::TfrmNumerazione numbering(notes, folder, services.services());
  numbering.writeTag(QStringLiteral("note"));
  numbering.setWindowTitle(QStringLiteral(" Impostazione inizio numerazione Note Spese"));
  quarvesto::TfrmCalendario calendar(notes, services.clock);
  for (const auto& [dialog, file] :
       {std::pair<QWidget*, const char*>{&numbering, "shot-numbering.png"}, {&calendar, "shot-calendar.png"}}) {
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog) || !dialog->grab().save(out + u'/' + QString::fromLatin1(file))) return 1;
    dialog->hide();
  }
  // Two more notes, the last one not closed yet.
  for (const auto& [number, employee] : {std::pair{"128", "Rossi Mario"}, std::pair{"129", "Esposito Anna"}}) {
    note.NumNota = number;
    note.Dipendente = employee;
    if (note.NumNota == "129") note.DataRie.clear();
    quarvesto::NoteArchive(archive).append(note);
  }
  // The search before and after "Cerca", and the notes not closed.
  quarvesto::TfrmTrovaNote search(notes, services.services(), archive);
  quarvesto::TfrmRiepAperti open(notes, services.services(), archive);
  const auto shoot = [&](QWidget* dialog, const char* file) {
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog) && dialog->grab().save(out + u'/' + QString::fromLatin1(file));
  };
  if (!shoot(&search, "shot-search.png")) return 1;
  search.findChild<QPushButton*>("btnCerca")->click();
  if (!shoot(&search, "shot-search-results.png") || !shoot(&open, "shot-open-notes.png")) return 1;
  search.hide();
  open.hide();
  // The whole archive in the export window.
  quarvesto::TfrmExpNote exporting(notes, folder, services.services(), archive);
  exporting.show();
  if (!QTest::qWaitForWindowExposed(&exporting) || !exporting.grab().save(out + QStringLiteral("/shot-export.png")))
    return 1;
  exporting.hide();
  quarvesto::TfrmInfo info(application.window(MainWindow::YearMenu));
  quarvesto::TfrmSplash credits(application.window(MainWindow::YearMenu));
  for (const auto& [dialog, file] :
       {std::pair<QWidget*, const char*>{&info, "shot-info.png"}, {&credits, "shot-credits.png"}}) {
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog) || !dialog->grab().save(out + u'/' + QString::fromLatin1(file))) return 1;
  }
  return 0;
}
