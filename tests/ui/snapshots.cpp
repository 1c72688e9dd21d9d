// Saves a picture of each window of the program for a person to look at:
//   ui_snapshots FOLDER
#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <tuple>

#include "app/application.hpp"
#include "checks/identifier_check_window.hpp"
#include "core/archive_file.hpp"
#include "core/password_store.hpp"
#include "employees/attachments_dialog.hpp"
#include "employees/employee_print_dialogs.hpp"
#include "employees/employee_search_window.hpp"
#include "employees/employee_window.hpp"
#include "employees/photo_store.hpp"
#include "employees/slideshow_window.hpp"
#include "employees/webcam_window.hpp"
#include "gui.hpp"
#include "notes/date_dialog.hpp"
#include "notes/export_window.hpp"
#include "notes/note_search_window.hpp"
#include "notes/note_window.hpp"
#include "notes/numbering_dialog.hpp"
#include "notes/open_notes_window.hpp"
#include "reports/pdf_file.hpp"
#include "support/temp_folder.hpp"
#include "test_services.hpp"
#include "ui/help/help_window.hpp"
#include "ui/help/informative_window.hpp"
#include "ui/qt_text.hpp"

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

// Stops with 1 at the first window that is not exposed in time or whose picture cannot be saved;
// the pictures saved until then stay. The archives are filled along the way, so the order of the
// blocks decides which records a window can show.
int main(int argc, char** argv) {
  QTemporaryDir screen;
  // Must come before the QApplication, which sets up its platform and screens when it is built.
  // The folder is declared first so that it outlives the application.
  quarvesto::testing::useOfficeScreen(screen.path());
  QApplication qt(argc, argv);
  // The argument comes in the system's own encoding. Without one the pictures go to the current
  // folder.
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  quarvesto::testing::TempFolder temp;
  const quarvesto::ProgramFolder folder(temp.path());
  // The store is written before the application is built on the same folder.
  quarvesto::PasswordStore(folder).write("QUARVESTO");
  quarvesto::testing::TestServices services;
  // The dialogs below are local variables whose parents are mostly main windows of this object.
  // Locals are destroyed in reverse order, so each dialog leaves its parent before the parent
  // goes. Declared the other way round, the parent would delete a dialog that lives on the stack.
  quarvesto::Application application(folder, services.services());

  using quarvesto::ui::MainWindow;
  // The note and employee windows are left out here, as they are pictured later with a record in
  // them.
  const std::pair<MainWindow, const char*> kShots[] = {
      {MainWindow::Login, "shot-login.png"},
      {MainWindow::PasswordChange, "shot-password-change.png"},
      {MainWindow::Launcher, "shot-launcher.png"},
      {MainWindow::YearMenu, "shot-year-menu.png"},
  };
  for (const auto& [which, file] : kShots) {
    application.show(which);
    QWidget* window = application.window(which);
    // The wait gives the window time to be laid out and shown; it returns false when that takes
    // too long.
    if (!QTest::qWaitForWindowExposed(window)) return 1;
    if (!window->grab().save(out + u'/' + QString::fromLatin1(file))) return 1;
  }
  // The note stored, then shown as browsing shows it.
  quarvesto::TSchedaNota note;
  // Set apart because the table of field texts has no entry for it.
  note.Data = "17/05/2024";
  // Cuts the three letters "txt" off each name and looks up the member called by the rest:
  // "txtNumNota" sets NumNota. A name added to the table must therefore match a field of the
  // record.
  for (const auto& [name, text] : kNote)
    note.*(quarvesto::findField<quarvesto::TSchedaNota>(std::string_view(name).substr(3))->member) = text;
  const auto archive = folder.noteArchive("2024");
  // Stored before the note window gets the file, so that there is a record to show.
  quarvesto::NoteArchive(archive).append(note);
  auto* notes = static_cast<quarvesto::TfrmNoteSpese*>(application.window(MainWindow::Notes));
  notes->setArchiveFile(archive);
  application.show(MainWindow::Notes);
  // Records are counted from 1, and this is the only note stored so far.
  notes->showRecord(1);
  if (!QTest::qWaitForWindowExposed(notes) || !notes->grab().save(out + QStringLiteral("/shot-notes.png"))) return 1;
  quarvesto::TfrmNumerazione numbering(notes, folder, services.services());
  // Tag and title are given from outside, before the dialog is first shown.
  numbering.writeTag(QStringLiteral("note"));
  numbering.setWindowTitle(QStringLiteral(" Impostazione inizio numerazione Note Spese"));
  // Takes the test clock, whose date is set by hand, so the picture does not depend on the day of
  // the run.
  quarvesto::TfrmCalendario calendar(notes, services.clock);
  // The first entry spells out the pair type with QWidget*, and the others take it over. Without
  // it the pointers to different dialog classes would have no common type.
  for (const auto& [dialog, file] :
       {std::pair<QWidget*, const char*>{&numbering, "shot-numbering.png"}, {&calendar, "shot-calendar.png"}}) {
    // Shown with show and not run as a modal dialog, which would hold up the code here until
    // someone closed it.
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog) || !dialog->grab().save(out + u'/' + QString::fromLatin1(file))) return 1;
    dialog->hide();
  }
  // The identifier checks on the note's tax code and IBAN, and on a VAT number.
  quarvesto::TfrmCodFisc codFisc(notes, services.services(), QStringLiteral("BNCGLI85M52A944K"));
  quarvesto::TfrmIban iban(notes, services.services(), QStringLiteral("IT60X0542811101000000123456"));
  quarvesto::TfrmPartitaIva partitaIva(notes, services.services(), QStringLiteral("12345670157"));
  for (const auto& [dialog, file] : {std::pair<QWidget*, const char*>{&codFisc, "shot-check-codfisc.png"},
                                     {&iban, "shot-check-iban.png"},
                                     {&partitaIva, "shot-check-piva.png"}}) {
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog) || !dialog->grab().save(out + u'/' + QString::fromLatin1(file))) return 1;
    dialog->hide();
  }
  // Two more notes, the last one not closed yet.
  for (const auto& [number, employee] : {std::pair{"128", "Rossi Mario"}, std::pair{"129", "Esposito Anna"}}) {
    // The same note is changed and stored again, so the other fields keep the values of note 127.
    note.NumNota = number;
    note.Dipendente = employee;
    // The date stays cleared in this object, which does no harm to the order used here, since 129
    // is the last note stored.
    if (note.NumNota == "129") note.DataRie.clear();
    // After this loop the archive holds 127, 128 and 129, which the search, open notes and export
    // windows are then given.
    quarvesto::NoteArchive(archive).append(note);
  }
  // The search before and after "Cerca", and the notes not closed.
  quarvesto::TfrmTrovaNote search(notes, services.services(), archive);
  quarvesto::TfrmRiepAperti open(notes, services.services(), archive);
  // Saves nothing when the window is not exposed, and returns false in either case of failure. It
  // leaves the window open, so that the caller can press a button and take a second picture of it.
  const auto shoot = [&](QWidget* dialog, const char* file) {
    dialog->show();
    return QTest::qWaitForWindowExposed(dialog) && dialog->grab().save(out + u'/' + QString::fromLatin1(file));
  };
  if (!shoot(&search, "shot-search.png")) return 1;
  // The click runs the button's handler before it returns. The window is still visible, so the
  // show in the next call changes nothing and only the new picture is taken.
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
  // The employee search from the note window's green arrow, before and after "Cerca".
  for (const auto& [name, role, department] :
       {std::tuple{"Rossi Mario", "Impiegato amministrativo", "Amministrazione"},
        std::tuple{"Bianchi Giulia", "Responsabile commerciale", "Vendite"},
        std::tuple{"Esposito Anna", "Tecnico di laboratorio", "Ricerca e sviluppo"}}) {
    // Built anew in each round, so no field carries over from one employee to the next, unlike the
    // notes above.
    quarvesto::TSchedaDipendente employee;
    employee.Dipendente = name;
    employee.Cel = "347 1234567";
    employee.Qualifica = role;
    employee.Reparto = department;
    employee.Disponibilita = "Trasferte in Italia e all'estero";
    // All three sheets are stored before the search window is built on this file.
    quarvesto::EmployeeArchive(folder.employeeArchive()).append(employee);
  }
  quarvesto::TfrmTrovaDipendenti employees(notes, services.services(), folder.employeeArchive());
  // Given before the first picture, so that both pictures have the window in the state meant for
  // an opening from the notes.
  employees.writeTag(QStringLiteral("notespese"));
  if (!shoot(&employees, "shot-employee-search.png")) return 1;
  employees.findChild<QPushButton*>("btnCerca")->click();
  if (!shoot(&employees, "shot-employee-search-results.png")) return 1;
  employees.hide();
  quarvesto::TfrmGuida help(application.window(MainWindow::YearMenu), folder, services.shell);
  // The topic is chosen before the window is shown in the loop below.
  help.showTopic(quarvesto::HelpTopic::ExpenseNotes);
  quarvesto::TfrmInfo info(application.window(MainWindow::YearMenu), folder, services.shell);
  quarvesto::TfrmSplash credits(application.window(MainWindow::YearMenu), folder, services.shell);
  for (const auto& [dialog, file] : {std::pair<QWidget*, const char*>{&help, "shot-help.png"},
                                     {&info, "shot-info.png"},
                                     {&credits, "shot-splash.png"}}) {
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog) || !dialog->grab().save(out + u'/' + QString::fromLatin1(file))) return 1;
  }
  // The attachments of a sheet, and the sheet's page with a photo and with the stand-by picture.
  quarvesto::TfrmAllegaCartella attachments(nullptr, folder, services.services());
  // Two slots are filled and the third is left empty, so that one picture has both cases. Only
  // names and descriptions are given; no files of these names are created.
  attachments.setSlots({{{QStringLiteral("Carta_identita_Rossi.pdf"), QString::fromUtf8("Carta d'identità")},
                         {QStringLiteral("Contratto_2024.pdf"), QStringLiteral("Contratto di assunzione firmato")},
                         {}}});
  if (!shoot(&attachments, "shot-attachments.png")) return 1;
  attachments.hide();
  // The keys are the names of the text fields in the window. The same texts serve twice: for the
  // two PDF pages and, further down, for the record shown in the employee window.
  const quarvesto::reports::FieldTexts sheet{
      {"txtDipendente", "Rossi Mario"},
      {"txtLuogoNasc", "Bologna (BO)"},
      {"txtDataNasc", "12/03/1980"},
      {"txtSesso", "M"},
      {"txtIndirizzo", "Via dell'Indipendenza 24"},
      {"txtCitta", "Bologna"},
      {"txtCap", "40121"},
      {"txtNazione", "Italia"},
      {"txtCodFisc", "RSSMRA80C12A944X"},
      {"txtStudio", "Laurea in Economia e Commercio"},
      {"txtLingue", "Inglese, francese"},
      {"txtReparto", "Amministrazione"},
      {"txtCivile", "Coniugato"},
      {"txtCittadinanza", "Italiana"},
      {"txtQualifica", "Impiegato amministrativo"},
      {"txtDisponibilita", "Trasferte in Italia e all'estero"},
      {"txtEmail", "mario.rossi@example.it"},
      {"txtTel", "051 234567"},
      {"txtCel", "347 1234567"},
      {"txtDataAss", "01/09/2015"},
      {"txtIban", "IT60X0542811101000000123456"},
      {"txtPartitaIva", "01234567890"},
      {"txtRetribuzione", "2.150,00 euro lordi mensili"},
      {"txtMansioni",
       "Contabilità fornitori, note spese, rapporti con le banche e con lo studio del commercialista "
       "per le scadenze fiscali di fine anno"},
      {"txtNote", "Referente per le trasferte del reparto amministrativo."},
  };
  // Four times as wide as it is high, unlike the upright portrait below, so the page has to fit in
  // a very wide photo. A new QImage has undefined pixels, so the whole of it must be painted.
  QImage photo(1600, 400, QImage::Format_RGB32);
  // Runs from the left edge to the right one, as both ends have the same height.
  QLinearGradient sky(0, 0, photo.width(), 0);
  sky.setColorAt(0, QColor(0x42, 0x7A, 0xA8));
  sky.setColorAt(1, QColor(0xF2, 0xB3, 0x3D));
  // The unnamed painter ends with this statement, so the image is free before it is copied below.
  QPainter(&photo).fillRect(photo.rect(), sky);
  // The null image selects the page with the stand-by picture.
  for (const auto& [picture, file] : {std::pair{photo, "sheet-employee.pdf"}, std::pair{QImage(), "sheet-standby.pdf"}})
    quarvesto::reports::writePdf(quarvesto::employeeSheetPage(sheet, picture),
                                 quarvesto::ui::toPath(out + u'/' + QString::fromLatin1(file)));
  // The employee window on that sheet, stored with its photo.
  quarvesto::TSchedaDipendente employee;
  // The loop uses iterators because it needs key and value together. As with the note,
  // "txtCodFisc" sets CodFisc; the text is stored as UTF-8.
  for (auto field = sheet.cbegin(); field != sheet.cend(); ++field)
    employee.*(quarvesto::findField<quarvesto::TSchedaDipendente>(field.key().mid(3).toStdString())->member) =
        field.value().toStdString();
  // The number returned ties the sheet to its photo and is used again to show the record. Three
  // sheets from the search are already in this archive.
  const std::size_t record = quarvesto::EmployeeArchive(folder.employeeArchive()).append(employee);
  QImage portrait(480, 640, QImage::Format_RGB32);
  QPainter painter(&portrait);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient backdrop(0, 0, 0, portrait.height());
  backdrop.setColorAt(0, QColor(0xC9, 0xDC, 0xEC));
  backdrop.setColorAt(1, QColor(0x6F, 0x93, 0xB5));
  painter.fillRect(portrait.rect(), backdrop);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x2E, 0x3B, 0x4E));
  // Reaches down to 430 + 420 = 850, past the image height of 640, so only the upper part is seen,
  // as shoulders. All three shapes are centred on x = 240, half the width: 60 + 180, 150 + 90 and
  // 144 + 96.
  painter.drawEllipse(QRect(60, 430, 360, 420));
  painter.setBrush(QColor(0xE8, 0xC1, 0x9E));
  painter.drawEllipse(QRect(150, 150, 180, 230));
  painter.setBrush(QColor(0x4A, 0x32, 0x22));
  // Angles are in sixteenths of a degree, so 180 * 16 is half a turn, counter-clockwise from the
  // right. That leaves the upper half of the ellipse, from y = 130 to 205, over the top of the
  // head, which begins at 150.
  painter.drawChord(QRect(144, 130, 192, 150), 0, 180 * 16);
  // Ended by hand because this painter has a name and would otherwise stay active on the image
  // until main returns.
  painter.end();
  // Written before the window shows the record, so that the photo is there to be loaded.
  quarvesto::photo_store::writePhoto(folder, record, portrait);
  auto* employeeWindow = static_cast<quarvesto::TfrmDipendenti*>(application.window(MainWindow::Employees));
  application.show(MainWindow::Employees);
  // As on a 1024 x 768 office screen, whatever the screen here.
  employeeWindow->setWindowState(Qt::WindowNoState);
  // The normal state is set first, since a maximized window would not keep a size given to it.
  employeeWindow->setGeometry(0, 0, 1024, 768);
  employeeWindow->showRecord(record);
  if (!QTest::qWaitForWindowExposed(employeeWindow) ||
      !employeeWindow->grab().save(out + QStringLiteral("/shot-employees.png")))
    return 1;
  // The webcam window with a still taken from the camera, which has moved on since; the slide show starting.
  QImage frame(640, 480, QImage::Format_RGB32);
  // The same colour as the lower end of the portrait's backdrop.
  frame.fill(QColor(0x6F, 0x93, 0xB5));
  // Scales the portrait from 480 x 640 to 360 x 480, which keeps its 3 to 4 shape. It leaves 640 -
  // 360 = 280 columns free, 140 on each side.
  QPainter(&frame).drawImage(QRect(140, 0, 360, 480), portrait);
  quarvesto::TfrmWebCam webcam(employeeWindow, services.services());
  webcam.show();
  // The camera is switched on before any frame is delivered.
  webcam.findChild<QPushButton*>("btnAccendi")->click();
  for (const QImage& each : {frame, frame.mirrored(true, false)}) {
    services.camera.deliver(each);
    // Lets the window handle what the delivery has queued before anything else is done with the
    // frame.
    QCoreApplication::processEvents();
    if (each == frame) webcam.findChild<QPushButton*>("btnCattura")->click();
  }
  if (!shoot(&webcam, "shot-webcam.png")) return 1;
  webcam.hide();
  quarvesto::TfrmSlideshow_Dipendenti slideshow(employeeWindow, folder, services.services());
  if (!shoot(&slideshow, "shot-slideshow.png")) return 1;
  return 0;
}
