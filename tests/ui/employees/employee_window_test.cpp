/*
 * Drives the employee window through its buttons, keys and fields, and checks the result both on
 * screen and in the files it leaves. The archive holds the sheets and a separate folder holds one
 * photo file for each record number, so saving and browsing are checked on both. Choosers,
 * printing and the mail shell are replaced by recording services: a test queues the path a chooser
 * is to return, acts, then reads the recorded request. Messages pile up in one list, so a test
 * that wants those of a single action clears the list first. Modal dialogs are handled in
 * callbacks, because the click that opens them blocks.
 */
#include <sys/stat.h>

#include <QImageReader>
#include <QListView>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "drawn_pdf.hpp"
#include "employee_fixture.hpp"
#include "employees/employee_fields.hpp"
#include "employees/photo_box.hpp"
#include "reports/employee_sheet.hpp"
#include "support/phone_photo.hpp"
#include "support/temp_folder.hpp"
#include "ui/commands/employee_commands.hpp"
#include "ui/fields/field_colours.hpp"
#include "ui/qt_text.hpp"

namespace quarvesto::testing {
namespace {

using ui::MainWindow;

// The text expected when a photo cannot be written; %1 takes the path as shownPath gives it. The
// tests use it both for the sheet's own photo and for a file chosen to save to.
const QString kPhotoNotWritten = QStringLiteral(
    "Attenzione: non è stato possibile scrivere la foto nel file:\n\r\n\r%1\n\r\n\r"
    "La foto resta visualizzata nella scheda.");

// The size is that of the stored pixels: QImageReader::size does not apply an orientation noted in
// the file. A photo stored on its side would therefore show up here with width and height swapped.
QSize storedSize(const std::filesystem::path& file) {
  QImageReader reader(ui::fromPath(file));
  EXPECT_EQ(reader.format(), "jpeg") << file;
  return reader.size();
}

// Messages show paths with the platform's own separators, so the expected text has to be converted
// in the same way.
QString shownPath(const std::filesystem::path& file) {
  return QDir::toNativeSeparators(ui::fromPath(file));
}

TEST_F(EmployeeWindowTest, ASheetTypedWithTheKeyboardOnlyIsStoredAsShownAndReadBack) {
  // In the Enter order: what is typed, and what the field shows once typed.
  const std::pair<const char*, const char*> kTyped[] = {
      {"Rossi Mario", "Rossi Mario"},
      {"m", "M"},
      {"01/02/1980", "01/02/1980"},
      {"italiana", "italiana"},
      {"Forlì", "Forlì"},
      {"Via Indipendenza 12", "Via Indipendenza 12"},
      {"Bologna", "Bologna"},
      {"40121", "40121"},
      {"Italia", "Italia"},
      {" rssmra80b01a944x", "RSSMRA80B01A944X"},
      {"Coniugato", "Coniugato"},
      {"0123456789x1", "01234567891"},
      {"Laurea in Economia", "Laurea in Economia"},
      {"Inglese, francese", "Inglese, francese"},
      {"mario.rossi@example.it ", "mario.rossi@example.it"},
      {"051 123456", "051 123456"},
      {"333 1234567", "3331234567"},
      {"Impiegato", "Impiegato"},
      {"Amministrazione", "Amministrazione"},
      {"Lunedì-venerdì 9-18", "Lunedì-venerdì 9-18"},
      {"Contabilità fornitori", "Contabilità fornitori"},
      {"it60 x0542811101000000123456", "IT60X0542811101000000123456"},
      {"02/03/2015", "02/03/2015"},
      {"1.800,00 € netti", "1.800,00 € netti"},
      {"Referente per la sede di Roma", "Referente per la sede di Roma"},
  };
  // The table has no field names and is matched to kFields by index, so a field added there must
  // get its row here, at the same place.
  static_assert(std::size(kTyped) == std::size(employee_fields::kFields));
  for (std::size_t i = 0; i < std::size(kTyped); ++i) {
    // The focus is checked before each text is typed, so a wrong step in the Enter order stops the
    // test there instead of filling the wrong fields.
    ASSERT_EQ(focused(), field(employee_fields::kFields[i].name)) << i;
    typeHere(QString::fromUtf8(kTyped[i].first));
    enterHere();
  }
  EXPECT_EQ(focused(), field("txtDipendente")) << "Enter in txtNote goes back to the name";
  QTest::keyClick(focused(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(shown(), (std::vector{information(kInserted)}));
  EXPECT_EQ(position(), "1");

  // kFields pairs each field's name with a pointer to its member in the record, so the loop
  // compares the file with the same table that was typed.
  const TSchedaDipendente stored = archive().read(1);
  for (std::size_t i = 0; i < std::size(kTyped); ++i)
    EXPECT_EQ(stored.*(employee_fields::kFields[i].member), kTyped[i].second) << employee_fields::kFields[i].name;
  EXPECT_EQ(storedSize(photoFile(1)), QSize(307, 394)) << "a new sheet stores the placeholder";

  // The window is emptied first, so that what Page Down shows must come from the file and cannot
  // be left over from typing. From a new sheet, Page Down goes to record 1.
  QTest::keyClick(focused(), Qt::Key_N, Qt::ControlModifier);
  for (const auto& [name, text] : fieldTexts()) EXPECT_EQ(text, "") << qPrintable(name);
  EXPECT_EQ(position(), "");
  QTest::keyClick(focused(), Qt::Key_PageDown);
  for (std::size_t i = 0; i < std::size(kTyped); ++i)
    EXPECT_EQ(field(employee_fields::kFields[i].name)->text(), QString::fromUtf8(kTyped[i].second)) << i;
  EXPECT_EQ(position(), "1");
}

// Tab follows the Enter order, each field's button right after it; from the
// last field it goes on to the toolbar and the photo's buttons, and from the
// last of those back to the first field.
TEST_F(EmployeeWindowTest, TabFollowsTheEnterOrderButStopsInTheDigitsOnlyFields) {
  // Each step names a field and the one Enter goes to next. The steps form a ring, so the first
  // step's field is also where Tab has to arrive in the end.
  const auto steps = ui::enterSteps<TSchedaDipendente>(employee_fields::kFields);
  for (const ui::EnterStep& step : steps) {
    field(step.from)->setFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    const bool swallows = ui::rowNamed<TSchedaDipendente>(employee_fields::kFields, step.from)->is(ui::kDigitsOnly);
    const ui::Command* button = ui::commandBy(ui::employee_commands::kCommands, step.from);
    // Three cases: a digits-only field keeps Tab and the focus stays in it; a field with a button
    // passes the focus to the button; any other field passes it to the next one. The last field is
    // the exception set on the following line, since Tab leaves the ring there for the toolbar.
    const char* expected = swallows ? step.from : button ? button->name : step.next;
    if (&step == &steps.back()) expected = "cmdNuovo";
    EXPECT_EQ(focused()->objectName(), QLatin1String(expected)) << step.from;
    // Only a field whose button got the focus needs a second Tab, which must lead from the button
    // to the next field.
    if (!button || swallows) continue;
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(focused()->objectName(), QLatin1String(step.next)) << button->name;
  }
  // The zoom button is the last stop of the Tab order, so one more Tab closes the circle.
  find(employees, "btnZoomFoto")->setFocus();
  QTest::keyClick(focused(), Qt::Key_Tab);
  EXPECT_EQ(focused()->objectName(), QLatin1String(steps.front().from));
}

TEST_F(EmployeeWindowTest, SaveAppendsANewSheetThenUpdatesIt) {
  // Four sheets are there already, so the new one must become number 5. Having got that position,
  // the sheet is updated by the second save and not appended again: the count stays 5.
  storeSheets(4);
  fillRequired();
  press("cmdSalva");
  EXPECT_EQ(position(), "5");
  EXPECT_EQ(archive().count(), 5u);
  EXPECT_EQ(archive().read(5).Dipendente, "Rossi Mario");
  EXPECT_EQ(storedSize(photoFile(5)), QSize(307, 394));
  field("txtNote")->setText(QStringLiteral("  Trasferito a Roma  "));
  press("cmdSalva");
  EXPECT_EQ(shown(), (std::vector{information(kInserted), information(kUpdated)}));
  EXPECT_EQ(position(), "5");
  EXPECT_EQ(archive().count(), 5u);
  // Blanks around a text are cut in the record but not on the screen.
  EXPECT_EQ(archive().read(5).Note, "Trasferito a Roma");
  EXPECT_EQ(field("txtNote")->text(), "  Trasferito a Roma  ") << "the screen keeps what was typed";
  EXPECT_EQ(archive().read(4).Dipendente, "Dipendente 4");
}

TEST_F(EmployeeWindowTest, RequiredFieldsAreAskedForInTheirOrder) {
  // The rows are in the order the window asks. The last part of the test depends on that: it
  // expects the first row's message when several fields are missing.
  const std::pair<const char*, const char*> kRequired[] = {
      {"txtDipendente", "Attenzione: per salvare la scheda è necessario indicare cognome e nome del dipendente."},
      {"txtSesso", "Attenzione: per salvare la scheda è necessario indicare il sesso del dipendente (M o F)."},
      {"txtCel", "Attenzione: per salvare la scheda è necessario indicare il numero di cellulare dal dipendente."},
      {"txtQualifica", "Attenzione: per salvare la scheda è necessario indicare la qualifica dal dipendente."},
      {"txtReparto", "Attenzione: per salvare la scheda è necessario indicare il reparto del dipendente."},
  };
  for (const auto& [name, text] : kRequired) {
    // Filling all the required fields again restores the one blanked in the previous pass, so
    // exactly one is missing each time. Two blanks count as nothing typed.
    fillRequired();
    field(name)->setText(QStringLiteral("  "));
    // The focus is put elsewhere first, so finding it in the missing field proves that the save
    // moved it there.
    field("txtNote")->setFocus();
    shown().clear();
    press("cmdSalva");
    EXPECT_EQ(shown(), (std::vector{warning(QString::fromUtf8(text))})) << name;
    EXPECT_EQ(focused(), field(name)) << name;
  }
  fillRequired();
  // With the first and the last required field both empty, a single message appears, for the
  // first.
  field("txtDipendente")->clear();
  field("txtReparto")->clear();
  shown().clear();
  press("cmdSalva");
  EXPECT_EQ(shown(), (std::vector{warning(QString::fromUtf8(kRequired[0].second))}));
  EXPECT_EQ(focused(), field("txtDipendente"));
  EXPECT_FALSE(std::filesystem::exists(folder.employeeArchive())) << "nothing is written";
}

// One button press and what must hold after it. An empty position stands for a new sheet that is
// not in the archive, and emptyMessage tells whether the press must report an empty archive.
struct BrowseStep {
  const char* button;
  const char* position;  // afterwards
  bool emptyMessage;
};

TEST_F(EmployeeWindowTest, BrowsingOnNoneOneAndThreeSheets) {
  // Browsing stops at both ends instead of wrapping: with three sheets, Next on 3 stays on 3 and
  // Previous on 1 stays on 1. With one sheet, Previous and Next both lead from a new sheet to
  // sheet 1.
  const std::pair<int, std::vector<BrowseStep>> kCases[] = {
      {0, {{"cmdAvanti", "", true}, {"cmdPrimo", "", true}, {"cmdIndietro", "", true}, {"cmdUltimo", "", true}}},
      {1,
       {{"cmdIndietro", "1", false},
        {"cmdIndietro", "1", false},
        {"cmdAvanti", "1", false},
        {"cmdNuovo", "", false},
        {"cmdAvanti", "1", false}}},
      {3,
       {{"cmdUltimo", "3", false},
        {"cmdAvanti", "3", false},
        {"cmdIndietro", "2", false},
        {"cmdPrimo", "1", false},
        {"cmdIndietro", "1", false},
        {"cmdAvanti", "2", false}}},
  };
  for (const auto& [records, steps] : kCases) {
    // Each case needs an archive of its own size. Removing a file that is not there is no error,
    // so the first pass goes through as well.
    std::filesystem::remove(folder.employeeArchive());
    storeSheets(records);
    // The window still shows the last sheet of the previous case, so a new sheet is started to
    // clear the position.
    press("cmdNuovo");
    for (const BrowseStep& step : steps) {
      shown().clear();
      press(step.button);
      EXPECT_EQ(position(), step.position) << records << " " << step.button;
      EXPECT_EQ(shown(), step.emptyMessage ? std::vector{information(kEmptyArchive)} : std::vector<ShownMessage>{})
          << records << " " << step.button;
      // The stored sheets are named after their record number, so the name confirms that the sheet
      // itself was loaded and not just the position changed.
      const QString name = position().isEmpty() ? QString() : QStringLiteral("Dipendente %1").arg(position());
      EXPECT_EQ(field("txtDipendente")->text(), name) << records << " " << step.button;
    }
  }
  EXPECT_TRUE(std::filesystem::exists(folder.employeeArchive()));
}

TEST_F(EmployeeWindowTest, AnArchiveThatCannotBeReachedIsAnErrorAndTheFieldsStay) {
  // A directory in place of the archive file makes reading and writing fail alike, so saving and
  // the four browsing buttons can share one loop. A failure must leave both the typed texts and
  // the empty position alone.
  std::filesystem::create_directory(folder.employeeArchive());
  fillRequired();
  const auto texts = fieldTexts();
  for (const char* button : {"cmdSalva", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
    shown().clear();
    press(button);
    EXPECT_EQ(withoutFileLine(shown(), folder.employeeArchive()), (std::vector{error(kAccessMessage)})) << button;
    EXPECT_EQ(fieldTexts(), texts) << button;
    EXPECT_EQ(position(), "") << button;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.photosFolder())) << "no photo without its sheet";
}

// Previous on the first sheet does nothing, whatever the archive holds now.
TEST_F(EmployeeWindowTest, PreviousOnTheFirstSheetDoesNothingEvenWhenTheArchiveIsGone) {
  storeSheets(2);
  press("cmdPrimo");
  // Once the file has been replaced by a directory, any access to the archive would bring up the
  // error. No message after Previous therefore means that the archive was not touched and the
  // unsaved note was kept.
  std::filesystem::remove(folder.employeeArchive());
  std::filesystem::create_directory(folder.employeeArchive());
  field("txtNote")->setText(QStringLiteral("non salvata"));
  press("cmdIndietro");
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(field("txtNote")->text(), "non salvata");
  // First does read the archive, so its error confirms that the archive was really out of reach
  // during the step before.
  press("cmdPrimo");
  EXPECT_EQ(withoutFileLine(shown(), folder.employeeArchive()), (std::vector{error(kAccessMessage)}));
}

TEST_F(EmployeeWindowTest, DuplicateMakesANewSheetOfTheSameTexts) {
  press("cmdDuplica");
  EXPECT_EQ(shown(), (std::vector{warning(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                                         "soltanto dopo che questa è stata inserita in archivio."))}));
  storeSheets(3);
  // The second sheet gets values of its own, attachments and a photo, so that a text left out of
  // the copy or an attachment carried over into it would show.
  TSchedaDipendente second = archive().read(2);
  second.Sesso = "F";
  second.Cel = "3339876543";
  second.Qualifica = "Tecnico";
  second.File01 = "contratto.pdf";
  second.Desc03 = "Carta d'identità";
  archive().write(2, second);
  std::filesystem::create_directory(folder.photosFolder());
  writePicture(photoFile(2), QSize(120, 160));
  const std::string photoBefore = readBytes(photoFile(2));
  press("cmdPrimo");
  press("cmdAvanti");
  EXPECT_EQ(label("lblFile01")->text(), "contratto.pdf");
  const auto texts = fieldTexts();
  shown().clear();
  // The focus is moved to the notes first, so that finding it in the name field afterwards is the
  // work of the duplication.
  field("txtNote")->setFocus();
  press("cmdDuplica");
  EXPECT_EQ(shown(), (std::vector{information(
                         QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                        "Al termine premere Salva per inserire la scheda in archivio."))}));
  // Duplicating keeps the visible texts but drops the attachments, the position and the photo.
  // With no position, the next save appends a sheet instead of overwriting the second.
  EXPECT_EQ(fieldTexts(), texts);
  EXPECT_EQ(label("lblFile01")->text(), "");
  EXPECT_EQ(label("lblDesc03")->text(), "");
  EXPECT_EQ(position(), "");
  EXPECT_EQ(photo(), placeholder());
  EXPECT_EQ(focused(), field("txtDipendente"));
  press("cmdSalva");
  EXPECT_EQ(position(), "4");
  // The expected copy is the second sheet without its attachments. Comparing whole records also
  // covers the fields that are not checked one by one.
  TSchedaDipendente copy = second;
  copy.File01.clear();
  copy.Desc03.clear();
  EXPECT_EQ(archive().read(4), copy);
  EXPECT_EQ(archive().read(2), second);
  EXPECT_EQ(readBytes(photoFile(2)), photoBefore);
  EXPECT_EQ(storedSize(photoFile(4)), QSize(307, 394));
}

TEST_F(EmployeeWindowTest, ABitmapIsShownAtOnceAndStoredAsAJpegOfItsOwnSize) {
  const auto bitmap = temp / "ritratto.bmp";
  const QImage picture = writePicture(bitmap, QSize(640, 200));
  // The queued path is what the chooser answers next. With nothing queued the chooser counts as
  // cancelled, which is how the cancel case further down works.
  services.files.paths.push_back(ui::fromPath(bitmap));
  press("btnCaricaFoto");
  ASSERT_EQ(services.files.requests.size(), 1u);
  const FileRequest& request = services.files.requests[0];
  EXPECT_FALSE(request.save);
  EXPECT_EQ(request.caption, "Selezionare un file di immagine in formato Jpeg o Bitmap.");
  EXPECT_EQ(request.filter, "Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");
  EXPECT_EQ(photo(), picture);
  EXPECT_FALSE(std::filesystem::exists(photoFile(1))) << "nothing is stored before the sheet is saved";
  fillRequired();
  press("cmdSalva");
  EXPECT_EQ(storedSize(photoFile(1)), QSize(640, 200));
  // Cancelling the chooser changes nothing; a file that is no picture gives the placeholder.
  press("btnCaricaFoto");
  EXPECT_EQ(photo(), picture);
  writeBytes(temp / "rotto.jpg", "no picture here");
  services.files.paths.push_back(ui::fromPath(temp / "rotto.jpg"));
  press("btnCaricaFoto");
  EXPECT_EQ(photo(), placeholder());
  // The one message is that of the sheet being inserted.
  EXPECT_EQ(shown().size(), 1u) << "no message about the photo";
}

TEST_F(EmployeeWindowTest, AStoredPhotoIsRewrittenOnlyWhenItChangedOrIsMissing) {
  storeSheets(2);
  // A low quality, so that encoding the picture again would give other bytes.
  QImage stored(300, 400, QImage::Format_RGB32);
  stored.fill(Qt::darkCyan);
  std::filesystem::create_directory(folder.photosFolder());
  ASSERT_TRUE(stored.save(ui::fromPath(photoFile(1)), "JPG", 20));
  const std::string bytes = readBytes(photoFile(1));
  press("cmdPrimo");
  // The picture is 400 high and the box 394, so the photo is decoded slightly reduced. Its size on
  // screen thus differs from its size in the file, and storing the shown picture would lose
  // pixels.
  const QSize shown = fittedSize(QSize(300, 400), QSize(307, 394));
  EXPECT_EQ(photo().size(), shown) << "decoded as large as the box shows it";
  fillRequired();
  press("cmdSalva");
  // The second save follows an update that already left the photo alone, so repeated saves do not
  // wear it down either.
  press("cmdSalva");
  EXPECT_EQ(readBytes(photoFile(1)), bytes) << "an unchanged photo is not encoded again";
  // Deleting only changes the box; browsing away and back brings the photo back.
  press("btnCancFoto");
  EXPECT_EQ(photo(), placeholder());
  press("cmdAvanti");
  EXPECT_EQ(photo(), placeholder()) << "record 2 has no photo";
  press("cmdIndietro");
  EXPECT_EQ(photo().size(), shown);
  EXPECT_EQ(readBytes(photoFile(1)), bytes);
  // A photo file that went missing is written again as it was read, every byte.
  std::filesystem::remove(photoFile(1));
  // The same bytes can come back only if the window keeps the file as it was read, not just the
  // decoded picture: encoding the picture again would give others.
  press("cmdSalva");
  EXPECT_EQ(readBytes(photoFile(1)), bytes);
  // Deleting and then saving is a change made by the user, so here the placeholder does replace
  // the stored file. Browsing away without saving, as above, left it untouched.
  press("btnCancFoto");
  press("cmdSalva");
  EXPECT_EQ(storedSize(photoFile(1)), QSize(307, 394)) << "the deleted photo is replaced by the placeholder";
}

// A phone photo (48 megapixels, stored on its side with the orientation that
// turns it upright) is shown, stored and kept whole and upright; a stored photo
// that cannot be shown is never replaced by the placeholder it is shown as.
TEST_F(EmployeeWindowTest, PhonePhotosStandUprightAndStoredPhotosAreNeverLost) {
  // Sheet 1 gets a photo that cannot be decoded and sheet 2 a very large one. The bytes of both
  // are kept to see that saving the sheets leaves them alone.
  storeSheets(2);
  std::filesystem::create_directory(folder.photosFolder());
  writeBytes(photoFile(1), "no picture this program reads");
  writePhonePhoto(photoFile(2));
  const std::string unreadable = readBytes(photoFile(1));
  const std::string phone = readBytes(photoFile(2));

  press("cmdPrimo");
  EXPECT_EQ(photo(), placeholder());
  fillRequired();
  press("cmdSalva");
  EXPECT_EQ(readBytes(photoFile(1)), unreadable) << "a photo that could not be shown stays as it was";
  press("cmdAvanti");
  // Browsing decodes the photo as large as the box shows it; the zoom, the
  // print and the stored file keep every pixel the print or the zoom can use.
  EXPECT_EQ(photo().size(), fittedSize(QSize(6000, 8000), QSize(307, 394)));
  QSize zoomed;
  driveModal([this] { QTest::mouseClick(find(employees, "btnZoomFoto"), Qt::LeftButton); },
             [&zoomed](QWidget* zoom) {
               zoomed = find<PhotoBox>(zoom, "imgZoom")->picture().size();
               // Clicking the picture closes the zoom window; without it the click that opened the
               // window would never return.
               QTest::mouseClick(find(zoom, "imgZoom"), Qt::LeftButton);
             });
  EXPECT_EQ(zoomed, QSize(6000, 8000));
  driveModal([&] { QTest::mouseClick(find(employees, "cmdStampa"), Qt::LeftButton); },
             [](QWidget* modal) { QTest::mouseClick(find(modal, "btnStampa"), Qt::LeftButton); });
  ASSERT_EQ(services.printing.printed.size(), 1u);
  QSize printedPhoto;
  // On the printed page the employee's photo is the item named "imgLogo".
  for (const reports::DrawItem& item : services.printing.printed.front().pages.at(0).items)
    if (item.name == "imgLogo") printedPhoto = item.image.size();
  // The height may be off by two pixels, which leaves room for rounding when the photo is reduced
  // to the print size.
  EXPECT_NEAR(printedPhoto.height(), reports::employeeSheetPhotoSize().height(), 2) << "as sharp as the page prints";
  // The window shows a reduced decoding of this photo, so a save that encoded the shown picture
  // would shrink the file. The bytes must stay the same.
  fillRequired();
  press("cmdSalva");
  EXPECT_EQ(readBytes(photoFile(2)), phone);

  const auto chosen = temp / "telefono.jpg";
  writePhonePhoto(chosen);
  press("cmdNuovo");
  services.files.paths.push_back(ui::fromPath(chosen));
  press("btnCaricaFoto");
  // A photo just chosen is held at full size, unlike one met while browsing, because the file to
  // be stored is made from it.
  EXPECT_EQ(photo().size(), QSize(6000, 8000));
  fillRequired();
  press("cmdSalva");
  // The stored size ignores any orientation noted in the file, so 6000 by 8000 means that the
  // pixels themselves were turned upright.
  EXPECT_EQ(storedSize(photoFile(3)), QSize(6000, 8000)) << "stored upright, whole";
  // A chosen file that holds no picture shows the placeholder and replaces nothing.
  press("cmdIndietro");
  ASSERT_EQ(position(), "2");
  writeBytes(temp / "finta.jpg", "no picture here");
  services.files.paths.push_back(ui::fromPath(temp / "finta.jpg"));
  press("btnCaricaFoto");
  // The placeholder looks the same here as after deleting the photo, but the cause differs: a
  // chosen file that could not be read is no request to delete, so the save keeps the stored
  // photo.
  EXPECT_EQ(photo(), placeholder());
  press("cmdSalva");
  EXPECT_EQ(readBytes(photoFile(2)), phone);
  // Only a picture the user puts in the box replaces a photo that cannot be shown.
  press("cmdPrimo");
  services.files.paths.push_back(ui::fromPath(chosen));
  press("btnCaricaFoto");
  press("cmdSalva");
  EXPECT_EQ(storedSize(photoFile(1)), QSize(6000, 8000));
}

// A photo that is a pipe is never waited for: browsing onto it shows the
// placeholder, saving the sheet leaves the pipe alone, and a picture the user
// puts in the box is not written into it but stays there with the warning.
TEST_F(EmployeeWindowTest, APhotoThatIsAPipeShowsThePlaceholderAndIsNeverWrittenInto) {
  storeSheets(2);
  std::filesystem::create_directory(folder.photosFolder());
  writePicture(photoFile(1), QSize(100, 120));
  // Opening a pipe to read waits until somebody opens it to write. No one does so here, so a plain
  // open would hang the window and this test with it.
  ASSERT_EQ(::mkfifo(photoFile(2).c_str(), 0666), 0);
  press("cmdPrimo");
  press("cmdAvanti");
  EXPECT_EQ(photo(), placeholder());
  // The sheet is saved while its photo shows the placeholder, and the pipe must neither be written
  // to nor replaced by a file.
  fillRequired();
  press("cmdSalva");
  EXPECT_EQ(shown(), (std::vector{information(kUpdated)}));
  EXPECT_TRUE(std::filesystem::is_fifo(photoFile(2)));

  const auto bitmap = temp / "ritratto.bmp";
  const QImage picture = writePicture(bitmap, QSize(200, 250));
  services.files.paths.push_back(ui::fromPath(bitmap));
  press("btnCaricaFoto");
  shown().clear();
  press("cmdSalva");
  // The order matters: the warning about the photo comes first, then the message that the sheet
  // was updated. The photo's failure does not stop the sheet from being saved.
  EXPECT_EQ(shown(), (std::vector{warning(kPhotoNotWritten.arg(shownPath(photoFile(2)))), information(kUpdated)}));
  EXPECT_TRUE(std::filesystem::is_fifo(photoFile(2)));
  EXPECT_EQ(photo(), picture);
}

// The sheet the command line prints for an employee without a photo carries
// the very portrait the window shows.
TEST_F(EmployeeWindowTest, TheCommandLinesSheetCarriesTheWindowsPlaceholder) {
  storeSheets(1);
  const auto pdf = temp / "scheda.pdf";
  // The command-line program runs as a separate process on the same folder. QProcess::execute
  // returns its exit code, or a negative number if it could not start or crashed, so 0 covers
  // both.
  ASSERT_EQ(QProcess::execute(QStringLiteral(QUARVESTO_CLI), {"--folder", ui::fromPath(folder.root()), "employees",
                                                              "pdf", "1", "--out", ui::fromPath(pdf)}),
            0);
  // pdfimages has to be installed where the tests run. It adds a number to the given prefix, so
  // the first picture of the page becomes "immagine-000.png".
  const std::string extract = "pdfimages -png '" + pdf.string() + "' '" + (temp / "immagine").string() + "'";
  ASSERT_EQ(std::system(extract.c_str()), 0);
  const QImage printed(ui::fromPath(temp / "immagine-000.png"));
  ASSERT_FALSE(printed.isNull());
  // The portrait is brought to the size of the extracted picture, and both to the same pixel
  // format, so that they can be compared pixel by pixel.
  const QImage shown = placeholder()
                           .scaled(printed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_RGB32);
  const QImage other = printed.convertToFormat(QImage::Format_RGB32);
  double difference = 0;
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 0; x < shown.width(); ++x) {
      const QColor a = shown.pixelColor(x, y);
      const QColor b = other.pixelColor(x, y);
      difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
  // The sum runs over three channels of every pixel, so dividing by 3 times width times height
  // gives the mean on the scale of 0 to 255. If every channel were off by one, the result would be
  // 1.0. The limit leaves room for scaling while a different picture would go well beyond it.
  EXPECT_LT(difference / (3.0 * shown.width() * shown.height()), 3.0) << "mean difference per channel";
}

TEST_F(EmployeeWindowTest, TheWindowPrintsThePageTheCommandLineWritesOfTheSameSheet) {
  TSchedaDipendente sheet;
  // Every field gets a text of its own with blanks around it and an accented letter, so fields
  // swapped, not trimmed or wrongly decoded by one of the two programs would change its page.
  for (const auto& f : TSchedaDipendente::kFields) sheet.*(f.member) = " " + std::string(f.name) + " è ";
  archive().append(sheet);
  press("cmdPrimo");
  driveModal([&] { QTest::mouseClick(find(employees, "cmdStampa"), Qt::LeftButton); },
             [](QWidget* modal) { QTest::mouseClick(find(modal, "btnStampa"), Qt::LeftButton); });
  ASSERT_EQ(services.printing.printed.size(), 1u);
  const QImage printed = drawnPage(services.printing.printed.front(), temp / "finestra.pdf");
  ASSERT_FALSE(printed.isNull());
  ASSERT_EQ(QProcess::execute(QStringLiteral(QUARVESTO_CLI), {"--folder", ui::fromPath(folder.root()), "employees",
                                                              "pdf", "1", "--out", ui::fromPath(temp / "riga.pdf")}),
            0);
  // Both pages are drawn from a PDF before they are compared, and here they must be equal with no
  // tolerance.
  EXPECT_EQ(printed, drawnPage(temp / "riga.pdf")) << "the same page, placeholder portrait included";
}

TEST_F(EmployeeWindowTest, ShowingASheetWhosePhotoIsGoneShowsThePlaceholderAndMakesTheFolder) {
  storeSheets(2);
  std::filesystem::create_directory(folder.photosFolder());
  writePicture(photoFile(1), QSize(100, 120));
  writePicture(photoFile(2), QSize(100, 120));
  press("cmdPrimo");
  // A photo smaller than the box keeps its own size, so this also shows that sheet 1 really loaded
  // its photo before the folder goes away.
  EXPECT_EQ(photo().size(), QSize(100, 120));
  // Next now looks for the second photo in a folder that no longer exists. The window makes the
  // folder again without a message, and the missing photo is simply shown as the placeholder.
  std::filesystem::remove_all(folder.photosFolder());
  press("cmdAvanti");
  EXPECT_EQ(photo(), placeholder());
  EXPECT_TRUE(std::filesystem::is_directory(folder.photosFolder()));
  EXPECT_TRUE(shown().empty());
}

TEST_F(EmployeeWindowTest, APhotoThatCannotBeWrittenStaysInTheBoxWithAWarning) {
  // A directory with the name of the photo file makes writing the photo fail, while the archive
  // beside it can still be written.
  std::filesystem::create_directories(photoFile(1));
  const auto bitmap = temp / "ritratto.bmp";
  const QImage picture = writePicture(bitmap, QSize(200, 250));
  services.files.paths.push_back(ui::fromPath(bitmap));
  press("btnCaricaFoto");
  fillRequired();
  press("cmdSalva");
  EXPECT_EQ(shown(), (std::vector{warning(kPhotoNotWritten.arg(shownPath(photoFile(1)))), information(kInserted)}));
  EXPECT_EQ(archive().count(), 1u) << "the sheet is saved all the same";
  EXPECT_EQ(position(), "1");
  EXPECT_EQ(photo(), picture);
  // The same for a file chosen to save the photo to.
  const auto nowhere = temp / "cartella_assente" / "foto.jpg";
  services.files.paths.push_back(ui::fromPath(nowhere));
  shown().clear();
  press("btnSalvaFoto");
  EXPECT_EQ(shown(), (std::vector{warning(kPhotoNotWritten.arg(shownPath(nowhere)))}));
  EXPECT_EQ(photo(), picture);
}

TEST_F(EmployeeWindowTest, ThePhotoIsSavedToAChosenJpegFile) {
  const auto bitmap = temp / "ritratto.bmp";
  writePicture(bitmap, QSize(220, 300));
  services.files.paths.push_back(ui::fromPath(bitmap));
  press("btnCaricaFoto");
  // The name is given without an extension on purpose. The window adds ".jpg", and the tests below
  // depend on the file name that results.
  services.files.paths.push_back(ui::fromPath(temp / "copia"));
  press("btnSalvaFoto");
  const FileRequest& request = services.files.requests.back();
  EXPECT_TRUE(request.save);
  EXPECT_EQ(request.caption, "Selezionare la cartella in cui si desidera salvare il file Jpeg.");
  EXPECT_TRUE(request.folder.endsWith(QLatin1String("/Foto.jpg"))) << request.folder.toStdString();
  EXPECT_EQ(request.filter, "File Jpeg (*.jpg)");
  EXPECT_EQ(storedSize(temp / "copia.jpg"), QSize(220, 300)) << "a name without extension gets .jpg";
  EXPECT_TRUE(shown().empty());
  // The name it becomes is there already: asked, and left alone on No.
  const std::string before = readBytes(temp / "copia.jpg");
  // The placeholder now stands in the box, so an overwritten file would differ from the 220 by 300
  // picture saved before.
  press("btnCancFoto");
  services.files.paths.push_back(ui::fromPath(temp / "copia"));
  press("btnSalvaFoto");
  const QString question = QStringLiteral("Attenzione: il file %1 esiste già.\n\r\n\rSi vuole sovrascriverlo?")
                               .arg(ui::fromPath(temp / "copia.jpg"));
  // The chooser was given "copia", which does not exist, so it could not know that "copia.jpg"
  // would be overwritten. The window has to ask by itself once it has added the extension.
  EXPECT_EQ(shown(), (std::vector{ShownMessage{ui::MessageKind::Question, question}}));
  EXPECT_EQ(readBytes(temp / "copia.jpg"), before);
  // This time the whole name is chosen and the file is overwritten: its size changes from 220 by
  // 300 to that of the placeholder.
  services.files.paths.push_back(ui::fromPath(temp / "copia.jpg"));
  press("btnSalvaFoto");
  EXPECT_EQ(storedSize(temp / "copia.jpg"), QSize(307, 394)) << "the chooser asked about a name with extension";
}

TEST_F(EmployeeWindowTest, PicturesAreCentredAndReducedToFitButNeverEnlarged) {
  struct Case {
    QSize picture;
    QSize box;
    QSize shown;
  };
  // The tighter side sets the scale and fractions are dropped. 2000 by 3000 in 307 by 394 gives
  // 2000 * 394 / 3000 = 262.67, so 262; 1000 by 200 gives 200 * 307 / 1000 = 61.4, so 61. A
  // picture that fits already, like 120 by 80, keeps its size.
  const Case kCases[] = {
      {{2000, 3000}, {1860, 990}, {660, 990}}, {{600, 800}, {1860, 990}, {600, 800}},
      {{2000, 3000}, {307, 394}, {262, 394}},  {{1000, 200}, {307, 394}, {307, 61}},
      {{120, 80}, {307, 394}, {120, 80}},      {{307, 394}, {307, 394}, {307, 394}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(fittedSize(c.picture, c.box), c.shown) << c.picture.width() << "x" << c.picture.height();
    PhotoBox box("imgProva", c.box);
    box.setPicture(QImage(c.picture, QImage::Format_RGB32));
    EXPECT_EQ(box.pictureRect().size(), c.shown);
    // One pixel of difference is allowed because the centre of a rectangle is a whole number, and
    // an odd and an even width cannot share it exactly.
    EXPECT_LE(std::abs(box.pictureRect().center().x() - box.rect().center().x()), 1);
    EXPECT_LE(std::abs(box.pictureRect().center().y() - box.rect().center().y()), 1);
  }
}

TEST_F(EmployeeWindowTest, ZoomShowsThePhotoAsLargeAsTheScreenAllowsAndAClickClosesIt) {
  const auto large = temp / "grande.png";
  writePicture(large, QSize(2000, 3000));
  services.files.paths.push_back(ui::fromPath(large));
  press("btnCaricaFoto");
  const QSize screen = employees->screen()->size();
  QString caption;
  const QString opened =
      driveModal([this] { QTest::mouseClick(find(employees, "btnZoomFoto"), Qt::LeftButton); },
                 [&](QWidget* zoom) {
                   caption = zoom->windowTitle();
                   auto* picture = find<PhotoBox>(zoom, "imgZoom");
                   ASSERT_NE(picture, nullptr);
                   // The panel and the picture box both leave 60 pixels of the screen's width and
                   // 90 of its height free. The expected sizes are computed from the actual
                   // screen, so the test does not depend on a resolution.
                   EXPECT_EQ(find(zoom, "panZoom")->size(), screen - QSize(60, 90));
                   EXPECT_EQ(picture->size(), screen - QSize(60, 90));
                   EXPECT_EQ(picture->pictureRect().size(), fittedSize(QSize(2000, 3000), screen - QSize(60, 90)));
                   // This click has to close the window, or driveModal would not return.
                   QTest::mouseClick(picture, Qt::LeftButton);
                 });
  EXPECT_EQ(opened, "TfrmZoom");
  EXPECT_EQ(caption, " Fai clic sulla foto per chiudere questa finestra");
  // Zooming only shows the photo; the one in the box keeps all its pixels.
  EXPECT_EQ(photo().size(), QSize(2000, 3000));
}

TEST_F(EmployeeWindowTest, TheMailButtonHandsTheTrimmedAddressToTheShell) {
  // In a mailto address "?" starts the message's fields and "&" separates them, so both are
  // encoded along with "=", "/", "#", blanks and "%". The "@" stays as it is. Letters outside
  // ASCII are encoded as UTF-8 bytes: "ò" becomes %C3%B2.
  const std::pair<const char*, const char*> kCases[] = {
      {"  mario.rossi@example.it ", "mailto:mario.rossi@example.it"},
      {"", "mailto:"},
      // Nothing typed in the address becomes a field of the message.
      {"a@b.it?attach=/home/x/.ssh/id_rsa", "mailto:a@b.it%3Fattach%3D%2Fhome%2Fx%2F.ssh%2Fid_rsa"},
      {"a@b.it&cc=c@d.it#x %", "mailto:a@b.it%26cc%3Dc@d.it%23x%20%25"},
      {"però@esempio.it", "mailto:per%C3%B2@esempio.it"},
  };
  for (const auto& [typed, opened] : kCases) {
    field("txtEmail")->setText(QString::fromUtf8(typed));
    press("btnEmail");
    // Stops the test if nothing was opened, because back() on an empty list is undefined.
    ASSERT_FALSE(services.shell.opened.empty());
    EXPECT_EQ(services.shell.opened.back().toString(QUrl::FullyEncoded), QString::fromUtf8(opened));
  }
  EXPECT_EQ(services.shell.opened.size(), std::size(kCases));
}

TEST_F(EmployeeWindowTest, FieldsFoldOrFilterWhatIsTyped) {
  // Each row gives a field, what is typed and what stays. The tax code and the IBAN lose their
  // blanks and go to upper case, but only in the ASCII letters: "àb" gives "àB". The e-mail loses
  // its blanks and keeps its case, the phone and VAT numbers keep digits alone, and the name is
  // left as typed.
  const std::tuple<const char*, const char*, const char*> kCases[] = {
      {"txtSesso", "f", "F"},
      {"txtCodFisc", " rssmra80a01h501u ", "RSSMRA80A01H501U"},
      {"txtCodFisc", "àb", "àB"},
      {"txtIban", "it60 x", "IT60X"},
      {"txtEmail", " Mario.Rossi@Example.it ", "Mario.Rossi@Example.it"},
      {"txtCel", "333 12ab-34", "3331234"},
      {"txtPartitaIva", "0123 x45", "012345"},
      {"txtDipendente", " rossi  ", " rossi  "},
  };
  for (const auto& [name, typed, result] : kCases) {
    field(name)->clear();
    field(name)->setFocus();
    typeHere(QString::fromUtf8(typed));
    EXPECT_EQ(field(name)->text(), QString::fromUtf8(result)) << name << " " << typed;
  }
}

// Every function of the employee window has a key, pressed from a field.
TEST_F(EmployeeWindowTest, EveryFunctionHasAKey) {
  // Keys that open a dialog, each with the name of the dialog expected. The keys that open none
  // are pressed one by one further down.
  const std::pair<QKeyCombination, const char*> kOpening[] = {
      {Qt::CTRL | Qt::SHIFT | Qt::Key_A, "TfrmAllegaCartella"},
      {QKeyCombination(Qt::Key_F5), "TfrmSlideshow_Dipendenti"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_W, "TfrmWebCam"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_G, "TfrmZoom"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_C, "TfrmCodFisc"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_V, "TfrmPartitaIva"},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_I, "TfrmIban"},
  };
  expectKeysOpen(field("txtDipendente"), kOpening,
                 [this](const auto& open, const auto& drive) { return driveModal(open, drive); });
  field("txtEmail")->setText(QStringLiteral("mario.rossi@example.it"));
  field("txtDipendente")->setFocus();
  // No path is queued, so both choosers count as cancelled, but their requests are recorded all
  // the same. The save flag tells the one that loads from the one that saves.
  for (const QKeyCombination keys : {Qt::CTRL | Qt::SHIFT | Qt::Key_O, Qt::CTRL | Qt::SHIFT | Qt::Key_F})
    QTest::keyClick(focused(), keys.key(), keys.keyboardModifiers());
  ASSERT_EQ(services.files.requests.size(), 2u) << "the photo to load, the file to save it to";
  EXPECT_FALSE(services.files.requests[0].save);
  EXPECT_TRUE(services.files.requests[1].save);
  QTest::keyClick(focused(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(services.shell.opened.size(), 1u);
  EXPECT_EQ(services.shell.opened[0].scheme(), "mailto");
  QTest::keyClick(focused(), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(photo(), placeholder());
  // Pressed last, because it leaves the employee window for the launcher.
  QTest::keyClick(focused(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(visibleWindow(), ui::MainWindow::Launcher);
}

// Every button of the table stands in the window, shows its hint in the
// status band and as its tooltip, with its keys.
TEST_F(EmployeeWindowTest, EachButtonShowsItsHintWithTheHandCursorAndItsKeys) {
  QLabel* panInfo = label("panInfo");
  EXPECT_EQ(panInfo->text(), "Pronto per archiviare una nuova scheda...");
  expectButtonHints(employees, ui::employee_commands::kCommands, panInfo, field("txtNote"), find(employees, "imgFoto"));
  const std::pair<const char*, const char*> kTooltips[] = {
      {"cmdDuplica", "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti. (Ctrl+D)"},
      {"btnEmail", "Invia una e-mail all'indirizzo indicato. (Ctrl+Shift+E)"},
  };
  // The tooltip is the hint followed by the keys in brackets, as the two expected texts show.
  for (const auto& [name, tooltip] : kTooltips) EXPECT_EQ(find(employees, name)->toolTip(), QString::fromUtf8(tooltip));
}

TEST_F(EmployeeWindowTest, ShortcutsWorkFromTheFieldsButNotFromThoseThatSwallowThem) {
  storeSheets(3);
  field("txtNote")->setFocus();
  // Each row starts where the previous one ended, so the order matters: from a new sheet to 1, 2,
  // the last one, back to 2, the first, and a new sheet again.
  const std::pair<QKeyCombination, const char*> kSteps[] = {
      {QKeyCombination(Qt::Key_PageDown), "1"}, {QKeyCombination(Qt::Key_PageDown), "2"}, {Qt::CTRL | Qt::Key_End, "3"},
      {QKeyCombination(Qt::Key_PageUp), "2"},   {Qt::CTRL | Qt::Key_Home, "1"},           {Qt::CTRL | Qt::Key_N, ""},
  };
  for (const auto& [keys, expected] : kSteps) {
    QTest::keyClick(focused(), keys.key(), keys.keyboardModifiers());
    EXPECT_EQ(position(), expected) << QKeySequence(keys).toString().toStdString();
  }
  field("txtCel")->setFocus();
  // From a new sheet Page Down would go to record 1, so a position that is still empty means that
  // the field kept the key.
  QTest::keyClick(focused(), Qt::Key_PageDown);
  EXPECT_EQ(position(), "") << "the digits-only fields keep every other key";
  field("txtNote")->setFocus();
  QTest::keyClick(focused(), Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].kind, ui::MessageKind::Warning) << "Ctrl+D duplicates, here a new sheet";
  QString title;
  const QString opened = driveModal([this] { QTest::keyClick(focused(), Qt::Key_F1); },
                                    [&](QWidget* help) {
                                      title = find<QLabel>(help, "lblTitolo")->text();
                                      QTest::mouseClick(find(help, "btnChiudi"), Qt::LeftButton);
                                    });
  EXPECT_EQ(opened, "TfrmGuida");
  EXPECT_EQ(title, "App Archivio Dipendenti");
}

TEST_F(EmployeeWindowTest, TheContainerHoldsTheFieldsInTheirLinesUnderTheirLabels) {
  EXPECT_EQ(employees->windowTitle(), " Quarvesto - Archivio Dipendenti");
  QWidget* container = find(employees, "panContainer");
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->size(), QSize(996, 692));
  EXPECT_EQ(container->geometry().center(), employees->rect().center());
  // All positions are converted to the window's coordinates, because the fields and labels may sit
  // in different parents and their own positions could not be compared.
  const QRect inside(container->mapTo(employees, QPoint()), container->size());
  int lineTop = -1;
  int previousLine = 0;
  int previousRight = 0;
  for (const employee_fields::Row& row : employee_fields::kFields) {
    QLineEdit* f = field(row.name);
    const QRect at(f->mapTo(employees, QPoint()), f->size());
    EXPECT_TRUE(inside.contains(at)) << row.name;
    EXPECT_TRUE(f->font().bold()) << row.name;
    EXPECT_EQ(f->font().pointSize(), 12) << row.name;
    EXPECT_EQ(f->maxLength(), int(ui::capacityOf(row))) << row.name;
    // The field with the focus is yellow and the others are pale blue, so the expected colour
    // depends on where the focus is when the window opens.
    EXPECT_EQ(fieldColour(f).rgba(), f == focused() ? ui::colours::kFocusYellow : ui::colours::kPaleBlue) << row.name;
    // Each field under its label; the fields of a line side by side, lines top down.
    QLabel* caption = label(row.label.name);
    EXPECT_EQ(caption->text(), QString::fromUtf8(row.label.text)) << row.name;
    EXPECT_EQ(caption->mapTo(employees, QPoint()).x(), at.x()) << row.name;
    EXPECT_LT(caption->mapTo(employees, QPoint()).y(), at.y()) << row.name;
    // A field on the same line must start at the same height and to the right of the one before; a
    // field on a new line must stand lower.
    if (row.line == previousLine) {
      EXPECT_EQ(at.y(), lineTop) << row.name;
      EXPECT_GT(at.x(), previousRight) << row.name;
    } else {
      EXPECT_GT(at.y(), lineTop) << row.name;
    }
    lineTop = at.y();
    previousLine = row.line;
    previousRight = at.right();
  }
  // The fields whose whole text matters show it whole.
  const std::pair<const char*, const char*> kWholeTexts[] = {
      {"txtSesso", "M"},
      {"txtDataNasc", "00/00/0000"},
      {"txtCap", "00000"},
      {"txtCodFisc", "MRTMMM91D08F205J"},
      {"txtPartitaIva", "01234567890"},
      {"txtCel", "3331234567"},
      {"txtIban", "IT60X0542811101000000123456"},
      {"txtDataAss", "00/00/0000"},
  };
  for (const auto& [name, text] : kWholeTexts) {
    QLineEdit* f = field(name);
    // The width is measured with the field's own font and must leave 8 pixels beyond the text, so
    // that a value as long as the sample is not cut.
    EXPECT_GE(f->width(), QFontMetrics(f->font()).horizontalAdvance(QString::fromLatin1(text)) + 8) << name;
  }
  EXPECT_EQ(field("txtSesso")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  for (const auto& [name, member] : employee_fields::kAttachmentLabels) EXPECT_TRUE(label(name)->isHidden()) << name;
  EXPECT_TRUE(find(employees, "imgBianco")->isHidden());
  EXPECT_EQ(placeholder().size(), QSize(307, 394));
  EXPECT_EQ(find(employees, "imgFoto")->size(), QSize(307, 394));
  QLabel* lblPosizione = label("lblPosizione");
  EXPECT_TRUE(lblPosizione->font().bold());
  EXPECT_EQ(lblPosizione->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  const int x = lblPosizione->mapTo(employees, QPoint()).x();
  EXPECT_GT(x, find(employees, "cmdIndietro")->mapTo(employees, QPoint()).x());
  EXPECT_LT(x, find(employees, "cmdAvanti")->mapTo(employees, QPoint()).x());
  // The colour is read from a picture of the status band, near its corner, so it is the colour
  // really painted and not just the one set.
  EXPECT_EQ(find(employees, "pnlStato")->grab().toImage().pixelColor(2, 2).rgba(), 0xFF3030DDu);
}

TEST_F(EmployeeWindowTest, EveryShowingStartsOnANewSheet) {
  storeSheets(1);
  press("cmdUltimo");
  EXPECT_EQ(position(), "1");
  // This text is typed but not saved. It must be gone from the window at the next showing and must
  // not be found in the record either.
  field("txtNote")->setText(QStringLiteral("da buttare"));
  press("cmdEsci");
  EXPECT_EQ(visibleWindow(), MainWindow::Launcher);
  click(MainWindow::Launcher, "btnApp01");
  EXPECT_EQ(visibleWindow(), MainWindow::Employees);
  for (const auto& [name, text] : fieldTexts()) EXPECT_EQ(text, "") << qPrintable(name);
  EXPECT_EQ(position(), "");
  EXPECT_EQ(photo(), placeholder());
  EXPECT_EQ(focused(), field("txtDipendente"));
  EXPECT_EQ(archive().read(1).Note, "") << "nothing was saved on closing";
}

// The window keeps the sheet's attachments, shows them in its six hidden
// labels, hands them to the attachments dialog and takes back what it applies.
TEST_F(EmployeeWindowTest, TheAttachmentsDialogTakesAndGivesBackTheSixHiddenLabels) {
  TSchedaDipendente sheet;
  // Sheet 1 has a file without a description, one with both, and a description without a file, so
  // the dialog has to pass on the six texts independently of each other.
  sheet.Dipendente = "Rossi Mario";
  sheet.File01 = "carta.pdf";
  sheet.File02 = "contratto.pdf";
  sheet.Desc02 = "Contratto firmato";
  sheet.Desc03 = "Senza file";
  archive().append(sheet);
  press("cmdPrimo");
  EXPECT_EQ(label("lblFile01")->text(), "carta.pdf");
  std::map<QString, QString> seen;
  // Kept in a variable because the dialog is opened twice: once to leave with "Annulla" and once
  // to apply.
  const auto open = [this] { QTest::mouseClick(find(employees, "cmdFile"), Qt::LeftButton); };
  EXPECT_EQ(driveModal(open,
                       [&](QWidget* modal) {
                         for (const char* name : {"txtFile01", "txtFile02", "txtDesc02", "txtDesc03"})
                           seen[QString::fromLatin1(name)] = find<QLineEdit>(modal, name)->text();
                         // The same change is made before both "Annulla" and "btnApplica", so the
                         // different results come from the button alone.
                         find<QLineEdit>(modal, "txtDesc01")->setText(QStringLiteral("Carta d'identità"));
                         QTest::mouseClick(find(modal, "btnAnnulla"), Qt::LeftButton);
                       }),
            "TfrmAllegaCartella");
  EXPECT_EQ(seen, (std::map<QString, QString>{{"txtFile01", "carta.pdf"},
                                              {"txtFile02", "contratto.pdf"},
                                              {"txtDesc02", "Contratto firmato"},
                                              {"txtDesc03", "Senza file"}}));
  EXPECT_EQ(label("lblDesc01")->text(), "") << "Annulla gives nothing back";
  driveModal(open, [](QWidget* modal) {
    find<QLineEdit>(modal, "txtDesc01")->setText(QStringLiteral("Carta d'identità"));
    find<QLineEdit>(modal, "txtFile02")->clear();
    QTest::mouseClick(find(modal, "btnApplica"), Qt::LeftButton);
  });
  const std::pair<const char*, const char*> kLabels[] = {
      {"lblFile01", "carta.pdf"},
      {"lblFile02", ""},
      {"lblFile03", ""},
      {"lblDesc01", "Carta d'identità"},
      {"lblDesc02", "Contratto firmato"},
      {"lblDesc03", "Senza file"},
  };
  for (const auto& [name, text] : kLabels) EXPECT_EQ(label(name)->text(), QString::fromUtf8(text)) << name;
  // Applying changes only the hidden labels; the archive gets the attachments when the sheet is
  // saved. The stored sheet holds just a name, so the other required fields must be filled before
  // that save can succeed.
  fillRequired();
  press("cmdSalva");
  EXPECT_EQ(archive().read(1).Desc01, "Carta d'identità");
  EXPECT_EQ(archive().read(1).File02, "");
}

TEST_F(EmployeeWindowTest, TheSearchShowsTheChosenSheetWithItsPhoto) {
  storeSheets(3);
  std::filesystem::create_directory(folder.photosFolder());
  writePicture(photoFile(2), QSize(90, 110));
  // Unsaved text on a new sheet: it must survive a search closed without a choice and be replaced
  // once a sheet is chosen.
  field("txtNote")->setText(QStringLiteral("scheda nuova"));
  // Both searches use the same criterion and differ in what is done with the results. "dipendente
  // 2" in lower case still finds the sheet named "Dipendente 2".
  const auto search = [this](const std::function<void(QWidget*)>& choose) {
    return driveModal([this] { QTest::mouseClick(find(employees, "cmdTrova"), Qt::LeftButton); },
                      [&](QWidget* modal) {
                        auto* name = find<QLineEdit>(modal, "txtDipendente");
                        name->setFocus();
                        type(name, QStringLiteral("dipendente 2"));
                        QTest::mouseClick(find(modal, "btnCerca"), Qt::LeftButton);
                        choose(modal);
                      });
  };
  // Closed without a choice: the window stays as it was.
  EXPECT_EQ(search([](QWidget* modal) { QTest::mouseClick(find(modal, "btnChiudi"), Qt::LeftButton); }),
            "TfrmTrovaDipendenti");
  EXPECT_EQ(field("txtNote")->text(), "scheda nuova");
  EXPECT_EQ(position(), "");
  search([](QWidget* modal) {
    auto* view = find<QListView>(modal, "lstRecords");
    ASSERT_EQ(view->model()->rowCount(), 1);
    // The mouse events go to the viewport, and visualRect gives the line in the viewport's
    // coordinates, so its centre can be clicked as it is.
    const QRect line = view->visualRect(view->model()->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, line.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, line.center());
  });
  EXPECT_EQ(position(), "2");
  EXPECT_EQ(field("txtDipendente")->text(), "Dipendente 2");
  EXPECT_EQ(field("txtNote")->text(), "");
  EXPECT_EQ(photo().size(), QSize(90, 110));
}

TEST_F(EmployeeWindowTest, PrintAndPreviewPutTheFieldsAndThePhotoOnThePage) {
  const auto bitmap = temp / "ritratto.bmp";
  const QImage picture = writePicture(bitmap, QSize(150, 200));
  services.files.paths.push_back(ui::fromPath(bitmap));
  press("btnCaricaFoto");
  fillRequired();
  // The blanks are typed to show that the page prints the trimmed text, "Inglese".
  field("txtLingue")->setText(QStringLiteral("  Inglese "));
  // Pointers to the recorded lists, because both are still empty here: a report is added only when
  // its dialog is confirmed inside the loop.
  const std::pair<const char*, std::vector<reports::PreparedReport>*> kDialogs[] = {
      {"cmdStampa", &services.printing.printed},
      {"cmdAnteprima", &services.printing.previewed},
  };
  for (const auto& [button, reports] : kDialogs) {
    driveModal([&] { QTest::mouseClick(find(employees, button), Qt::LeftButton); },
               [](QWidget* modal) { QTest::mouseClick(find(modal, "btnStampa"), Qt::LeftButton); });
    ASSERT_EQ(reports->size(), 1u) << button;
    std::map<QString, QString> texts;
    QImage printedPhoto;
    for (const reports::DrawItem& item : reports->front().pages.at(0).items) {
      // Names are put in lower case before they are used as keys, so the look-ups below do not
      // depend on how the report spells them.
      if (item.kind == reports::DrawItem::Kind::Text && !item.name.isEmpty()) texts[item.name.toLower()] = item.text;
      if (item.kind == reports::DrawItem::Kind::Picture) printedPhoto = item.image;
    }
    EXPECT_EQ(texts["txtdipendente"], "Rossi Mario") << button;
    EXPECT_EQ(texts["txtlingue"], "Inglese") << button;
    // The picture is only 150 by 200 and reaches the page with its own pixels, neither reduced nor
    // encoded on the way.
    EXPECT_EQ(printedPhoto, picture) << button;
  }
}

}  // namespace
}  // namespace quarvesto::testing
