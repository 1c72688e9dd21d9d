/*
 * Tests the webcam window with a fake camera that is handed plain-coloured frames. A frame goes
 * from the camera through the event loop to the live picture in imgCamera, the capture button
 * copies that to the still in imgTarget, and the still is then saved as a JPEG or handed over
 * through importedPhoto. Frames show only while the camera is on and after events have been
 * processed. The first fixture opens the window directly, while the second opens it from the
 * employee window and checks what reaches the sheet.
 */
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "employee_fixture.hpp"
#include "employees/photo_box.hpp"
#include "employees/webcam_window.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto::testing {
namespace {

const QString kNoCamera = QStringLiteral("Nessuna webcam disponibile.");
// The path replaces %1. Messages are compared whole, so the unusual \n\r pairs must match exactly.
const QString kStillNotWritten = QStringLiteral(
    "Attenzione: non è stato possibile scrivere la foto nel file:\n\r\n\r%1\n\r\n\r"
    "La foto resta visualizzata nella finestra di cattura.");

// One flat colour makes pictures easy to tell apart. QImage equality also compares size and
// format, so a window that scaled or converted a frame would fail the comparisons.
QImage frame(QColor colour, QSize size = {320, 240}) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

// The reference follows the box, so a test that wants to compare with an earlier picture has to
// copy it into a QImage first.
const QImage& picture(const QWidget* webcam, const char* name) {
  return find<PhotoBox>(webcam, name)->picture();
}

void pressButton(QWidget* webcam, const char* button) {
  QTest::mouseClick(find(webcam, button), Qt::LeftButton);
}

// Hands a frame to the camera and lets it reach the window.
void deliver(FakeCamera& camera, const QImage& frame) {
  // The camera takes a frame even while it is off; a refusal means that the previous one is still
  // waiting to be shown. A failed ASSERT leaves only this helper, and the calling test goes on.
  ASSERT_TRUE(camera.deliver(frame));
  QCoreApplication::processEvents();
}

// The webcam window on its own, as a caller opens it.
class WebcamTest : public ::testing::Test {
 protected:
  // The tag is what lets the import button take the still. EXPECT is used because ASSERT returns
  // from the function, which GoogleTest does not support in a constructor.
  WebcamTest() {
    webcam.writeTag(QStringLiteral("euro_01"));
    webcam.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&webcam));
  }

  const QImage& live() const { return picture(&webcam, "imgCamera"); }
  const QImage& still() const { return picture(&webcam, "imgTarget"); }
  void press(const char* button) { pressButton(&webcam, button); }

  TempFolder temp;
  // Declared before webcam, which is built from these services, and so destroyed after it.
  TestServices services;
  TfrmWebCam webcam{nullptr, services.services()};
};

TEST_F(WebcamTest, LooksAsDesignedWithTheTwoDrawings) {
  EXPECT_EQ(webcam.windowTitle(), " Cattura foto con webcam");
  EXPECT_EQ(webcam.size(), QSize(807, 405));
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  EXPECT_EQ(webcam.minimumSize(), webcam.maximumSize());
  // The window type bits are masked out on both sides, so only the hint flags are compared.
  EXPECT_EQ(webcam.windowFlags() & ~Qt::WindowType_Mask, ui::kTitleOnlyDialog & ~Qt::WindowType_Mask);
  EXPECT_FALSE(find<QLabel>(&webcam, "lblMemory")->isVisible());
  const std::pair<const char*, const char*> kButtons[] = {
      {"btnAccendi", "Accendi webcam"},
      {"btnSpegni", "Spegni webcam"},
      {"btnCattura", "Cattura foto"},
      {"btnSalvaFotogramma", "Salva foto su disco"},
      {"btnImportaFoto", "Importa foto in scheda"},
      {"btnClose", "Annulla"},
  };
  for (const auto& [name, text] : kButtons) EXPECT_EQ(find<QPushButton>(&webcam, name)->text(), text) << name;
  for (const char* name : {"imgCamera", "imgTarget"}) {
    EXPECT_EQ(find(&webcam, name)->size(), QSize(366, 274)) << name;
    EXPECT_EQ(picture(&webcam, name).size(), QSize(366, 274)) << name;
  }
  EXPECT_NE(live(), still()) << "a webcam and a photo camera";
  EXPECT_EQ(find<QLabel>(&webcam, "lblWebcam")->text(), "") << "there is a camera";
  EXPECT_FALSE(services.camera.on);
}

// The first red frame is accepted by the camera but never shown, since the window has not switched
// it on. The green one at the end meets the same fate, leaving blue on screen.
TEST_F(WebcamTest, FramesReachTheLivePictureWhileTheCameraIsOnAndTheLastOneStays) {
  const QImage drawing = live();
  deliver(services.camera, frame(Qt::red));
  EXPECT_EQ(live(), drawing) << "the camera is off";
  press("btnAccendi");
  EXPECT_TRUE(services.camera.on);
  // The frame is larger than the 366 x 274 box, so equality shows that the box keeps the full
  // picture and does not store a scaled copy.
  deliver(services.camera, frame(Qt::red, {640, 480}));
  EXPECT_EQ(live(), frame(Qt::red, {640, 480})) << "at the frame's own size";
  deliver(services.camera, frame(Qt::blue));
  EXPECT_EQ(live(), frame(Qt::blue));
  press("btnSpegni");
  EXPECT_FALSE(services.camera.on);
  deliver(services.camera, frame(Qt::green));
  EXPECT_EQ(live(), frame(Qt::blue));
}

// Only one frame can be on its way at a time. Red is waiting for the event loop, so blue is
// refused and lost, not queued; once red has been shown, green is accepted.
TEST_F(WebcamTest, AFrameArrivingWhileTheLastOneIsBeingShownIsDropped) {
  press("btnAccendi");
  EXPECT_TRUE(services.camera.deliver(frame(Qt::red)));
  EXPECT_FALSE(services.camera.deliver(frame(Qt::blue)));
  QCoreApplication::processEvents();
  EXPECT_EQ(live(), frame(Qt::red));
  deliver(services.camera, frame(Qt::green));
  EXPECT_EQ(live(), frame(Qt::green)) << "the next frame after the one shown comes through";
}

TEST_F(WebcamTest, AFrameStillOnItsWayWhenTheCameraIsSwitchedOffIsNotShown) {
  press("btnAccendi");
  deliver(services.camera, frame(Qt::red));
  // The camera is called directly because the deliver helper would process events at once, and the
  // frame has to be still pending when the camera goes off.
  EXPECT_TRUE(services.camera.deliver(frame(Qt::blue)));
  press("btnSpegni");
  QCoreApplication::processEvents();
  EXPECT_EQ(live(), frame(Qt::red));
}

// The still must be a copy of the live picture: blue arrives after red was captured, and the still
// stays red.
TEST_F(WebcamTest, TheStillIsTheLivePictureWhenTakenAndSurvivesSwitchingOff) {
  press("btnCattura");
  EXPECT_EQ(still(), live()) << "before the camera was on: the webcam drawing";
  press("btnAccendi");
  deliver(services.camera, frame(Qt::red));
  press("btnCattura");
  deliver(services.camera, frame(Qt::blue));
  press("btnSpegni");
  EXPECT_EQ(still(), frame(Qt::red));
  EXPECT_EQ(live(), frame(Qt::blue));
}

TEST_F(WebcamTest, WithoutACameraSwitchingOnChangesNothingAndALineSaysSo) {
  // The camera is taken away before a second window is built, because the fixture's own window was
  // already opened with a camera present.
  services.camera.present = false;
  TfrmWebCam alone(nullptr, services.services());
  alone.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&alone));
  EXPECT_EQ(find<QLabel>(&alone, "lblWebcam")->text(), kNoCamera);
  const QImage drawing = picture(&alone, "imgCamera");
  const QImage camera = picture(&alone, "imgTarget");
  pressButton(&alone, "btnAccendi");
  EXPECT_FALSE(services.camera.on);
  EXPECT_EQ(find<QLabel>(&alone, "lblWebcam")->text(), kNoCamera);
  EXPECT_EQ(picture(&alone, "imgCamera"), drawing);
  EXPECT_EQ(picture(&alone, "imgTarget"), camera);
  pressButton(&alone, "btnCattura");
  // Capturing works without a camera too, but all it copies is the webcam drawing, which replaces
  // the photo camera drawing in the still box.
  EXPECT_EQ(picture(&alone, "imgTarget"), drawing);
}

TEST_F(WebcamTest, TheStillIsSavedToAChosenJpegFile) {
  press("btnAccendi");
  deliver(services.camera, frame(Qt::red, {400, 300}));
  press("btnCattura");
  // The fake chooser answers with the paths queued here. This one has no extension, so the test
  // can see the window add it.
  services.files.paths.push_back(ui::fromPath(temp / "scatto"));
  press("btnSalvaFotogramma");
  const FileRequest& request = services.files.requests.back();
  EXPECT_TRUE(request.save);
  EXPECT_EQ(request.caption, "Selezionare la cartella in cui si desidera salvare il file Jpeg.");
  EXPECT_TRUE(request.folder.endsWith(QLatin1String("/Foto.jpg"))) << request.folder.toStdString();
  EXPECT_EQ(request.filter, "File Jpeg (*.jpg)");
  QImageReader reader(ui::fromPath(temp / "scatto.jpg"));
  EXPECT_EQ(reader.format(), "jpeg") << "a name without extension gets .jpg";
  EXPECT_EQ(reader.size(), QSize(400, 300));
  // The name it becomes is there already: asked, and left alone on No.
  const std::string before = readBytes(temp / "scatto.jpg");
  // The chosen name, scatto, does not exist; only scatto.jpg does. The question therefore has to
  // be asked after the extension is added, or the earlier file would be overwritten silently.
  services.files.paths.push_back(ui::fromPath(temp / "scatto"));
  press("btnSalvaFotogramma");
  ASSERT_EQ(services.messages.shown.size(), 1u);
  EXPECT_EQ(services.messages.shown[0].kind, ui::MessageKind::Question);
  EXPECT_EQ(readBytes(temp / "scatto.jpg"), before);
  // Cancelling the chooser changes nothing.
  press("btnSalvaFotogramma");
  // No path was queued for this last press, which counts as a cancelled chooser, so the count
  // stays at the one question asked before.
  EXPECT_EQ(services.messages.shown.size(), 1u);
  EXPECT_EQ(still(), frame(Qt::red, {400, 300}));
}

TEST_F(WebcamTest, AStillThatCannotBeSavedStaysWithAWarningNamingTheFile) {
  press("btnAccendi");
  deliver(services.camera, frame(Qt::red));
  press("btnCattura");
  // The parent folder is missing, so the write fails. The check at the end also shows that no
  // folder is created to make it succeed.
  const auto nowhere = temp / "cartella_assente" / "scatto.jpg";
  services.files.paths.push_back(ui::fromPath(nowhere));
  press("btnSalvaFotogramma");
  EXPECT_EQ(services.messages.shown,
            (std::vector{warning(kStillNotWritten.arg(QDir::toNativeSeparators(ui::fromPath(nowhere))))}));
  EXPECT_EQ(still(), frame(Qt::red));
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

// Blanks around the tag are ignored but case is not: " euro_01\t" takes the still, EURO_01 does
// not. With any other tag the window stays open and importedPhoto is empty, yet the camera is
// switched off either way.
TEST_F(WebcamTest, OnlyTheEmployeeTagTakesTheStillAndClosesTheWindow) {
  const std::pair<const char*, bool> kTags[] = {
      {"euro_01", true}, {" euro_01\t", true}, {"EURO_01", false}, {"dipendenti", false}, {"", false},
  };
  for (const auto& [tag, takes] : kTags) {
    TfrmWebCam window(nullptr, services.services());
    window.writeTag(QString::fromLatin1(tag));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    pressButton(&window, "btnAccendi");
    deliver(services.camera, frame(Qt::red));
    pressButton(&window, "btnCattura");
    pressButton(&window, "btnImportaFoto");
    EXPECT_FALSE(services.camera.on) << tag;
    EXPECT_EQ(window.importedPhoto(), takes ? std::optional(frame(Qt::red)) : std::nullopt) << tag;
    EXPECT_EQ(window.isVisible(), !takes) << tag;
  }
}

// The webcam window opened from the employee window.
class WebcamFromEmployeesTest : public EmployeeWindowTest {
 protected:
  // The drive function runs while the window is open and has to close it, or the modal call would
  // not return. The result is the class name of the window that opened.
  QString openWebcam(const std::function<void(QWidget*)>& drive) {
    return driveModal([this] { QTest::mouseClick(find(employees, "btnWebcam"), Qt::LeftButton); }, drive);
  }
};

TEST_F(WebcamFromEmployeesTest, TheImportedStillGoesIntoThePhotoBoxAndSaveStoresIt) {
  const QString opened = openWebcam([this](QWidget* webcam) {
    pressButton(webcam, "btnAccendi");
    deliver(services.camera, frame(Qt::red));
    pressButton(webcam, "btnCattura");
    deliver(services.camera, frame(Qt::blue));
    pressButton(webcam, "btnSpegni");
    pressButton(webcam, "btnImportaFoto");
  });
  EXPECT_EQ(opened, "TfrmWebCam");
  EXPECT_EQ(photo(), frame(Qt::red)) << "the still taken, not the last live frame";
  EXPECT_FALSE(services.camera.on);
  EXPECT_FALSE(std::filesystem::exists(photoFile(1))) << "nothing is stored before the sheet is saved";
  fillRequired();
  press("cmdSalva");
  const QImage stored(ui::fromPath(photoFile(1)));
  EXPECT_EQ(stored.size(), QSize(320, 240));
  // The colour is checked with limits at the centre of the picture, since the stored file need not
  // return pure red exactly.
  EXPECT_GT(QColor(stored.pixel(160, 120)).red(), 200);
  EXPECT_LT(QColor(stored.pixel(160, 120)).blue(), 60);
}

// The window's drawings are never a person's photo: the sheet keeps its own.
TEST_F(WebcamFromEmployeesTest, WithoutAStillNothingIsImportedAndTheWindowSaysSo) {
  const QString kNoStill = QStringLiteral(
      "Attenzione: nessuna foto è stata catturata.\n\r\n\r"
      "Accendere la webcam e premere \"Cattura foto\" prima di importare la foto in scheda.");
  // Three ways to have no real still: nothing captured, the drawing captured with the camera off,
  // and the drawing captured with no camera at all. The last one leaves the camera absent for
  // whatever follows, so it has to stay last.
  const std::function<void(QWidget*)> kWithoutStill[] = {
      [](QWidget*) {},
      [](QWidget* webcam) { pressButton(webcam, "btnCattura"); },
      [this](QWidget* webcam) {
        services.camera.present = false;
        pressButton(webcam, "btnAccendi");
        pressButton(webcam, "btnCattura");
      },
  };
  for (const auto& withoutStill : kWithoutStill) {
    services.messages.shown.clear();
    // Noted while the window is still open, because the callback must close it before openWebcam
    // can return.
    bool stayedOpen = false;
    openWebcam([&](QWidget* webcam) {
      withoutStill(webcam);
      pressButton(webcam, "btnImportaFoto");
      stayedOpen = webcam->isVisible();
      pressButton(webcam, "btnClose");
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(services.messages.shown, (std::vector{ShownMessage{ui::MessageKind::Warning, kNoStill}}));
    EXPECT_EQ(photo(), placeholder());
  }
}

// A real frame is captured before each closing, so there is a still that could be imported, and
// the untouched placeholder shows that it was dropped.
TEST_F(WebcamFromEmployeesTest, AnnullaAndEscCloseWithoutImportingAndSwitchTheCameraOff) {
  const std::function<void(QWidget*)> kClosings[] = {
      [](QWidget* webcam) { pressButton(webcam, "btnClose"); },
      [](QWidget* webcam) { QTest::keyClick(webcam, Qt::Key_Escape); },
  };
  for (const auto& closing : kClosings) {
    openWebcam([&](QWidget* webcam) {
      pressButton(webcam, "btnAccendi");
      deliver(services.camera, frame(Qt::red));
      pressButton(webcam, "btnCattura");
      closing(webcam);
    });
    EXPECT_EQ(photo(), placeholder());
    EXPECT_FALSE(services.camera.on);
  }
}

}  // namespace
}  // namespace quarvesto::testing
