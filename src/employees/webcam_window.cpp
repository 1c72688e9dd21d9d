/*
 * Runs a dialog that shows camera frames on the left and a captured still on the right, and saves
 * the still as a JPEG or hands it to the caller. Frames arrive by the camera service's signal and
 * replace the left picture; capturing copies it to the right box, the only one saving and
 * importing read. Both boxes start with drawings, so two flags record whether a real frame was
 * shown and whether the still came from one. takePhoto is the modal path: tag first, then exec,
 * then the imported image, which stays empty unless the import accepted the dialog.
 */
#include "employees/webcam_window.hpp"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "core/io_error.hpp"
#include "employees/drawn_picture.hpp"
#include "employees/photo_box.hpp"
#include "employees/photo_export.hpp"
#include "employees/photo_store.hpp"
#include "ui/access_failure.hpp"
#include "ui/caller_words.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

// The sizes add up, so a change to one needs the others. Width: two panels of 366 + 2 × 5, the gap
// of 19 and margins of 18 give 752 + 19 + 36 = 807. Height: 284 for a panel, 20 for the line, 2 ×
// 28 for buttons, three gaps of 6 and margins of 14 and 13 give 405.
constexpr QSize kClientSize{807, 405};
constexpr QSize kPictureSize{366, 274};
constexpr QRgb kTopColour = 0xFF4F7397;
constexpr int kPanelPadding = 5;
constexpr int kButtonHeight = 28;
constexpr int kLineHeight = 20;

const QString kNoCamera = QStringLiteral("Nessuna webcam disponibile.");
// The still stays in the window; %1 is the file. Each line break is a line
// feed followed by a carriage return.
const QString kStillNotWritten = QStringLiteral(
    "Attenzione: non è stato possibile scrivere la foto nel file:\n\r\n\r%1\n\r\n\r"
    "La foto resta visualizzata nella finestra di cattura.");
// Shown only to the employee caller; for other tags the import does not ask for a still.
const QString kNoStill = QStringLiteral(
    "Attenzione: nessuna foto è stata catturata.\n\r\n\r"
    "Accendere la webcam e premere \"Cattura foto\" prima di importare la foto in scheda.");
const QString kStillNotEncoded = QStringLiteral(
    "Attenzione: non è stato possibile convertire la foto in formato JPEG.\n\r\n\r"
    "La foto resta visualizzata nella finestra di cattura.");

// A picture control on a light panel.
QFrame* panel(const char* name, PhotoBox* picture) {
  // The object name goes into the style selector, so the colour and border apply to this frame and
  // are not inherited by the picture inside it. The layout makes the frame the picture's parent,
  // and so its owner.
  auto* frame = new QFrame;
  frame->setObjectName(QString::fromLatin1(name));
  frame->setStyleSheet(
      QStringLiteral("QFrame#%1 { background-color: #F4F8FC; border: 1px solid #9DBFDC; }").arg(frame->objectName()));
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding);
  layout->addWidget(picture);
  return frame;
}

QPushButton* button(const char* name, const QString& text) {
  auto* result = new QPushButton(text);
  result->setObjectName(QString::fromLatin1(name));
  result->setFixedHeight(kButtonHeight);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter would then press
  // one of them.
  result->setAutoDefault(false);
  return result;
}

// Two buttons side by side, as wide as a picture panel together.
QHBoxLayout* pair(QPushButton* left, QPushButton* right) {
  auto* row = new QHBoxLayout;
  row->setSpacing(8);
  row->addWidget(left);
  row->addWidget(right);
  return row;
}

}  // namespace

TfrmWebCam::TfrmWebCam(QWidget* owner, const ui::UiServices& services)
    : QDialog(owner, ui::kTitleOnlyDialog), services_(services), tag_(this) {
  setObjectName("TfrmWebCam");
  setWindowTitle(QStringLiteral(" Cattura foto con webcam"));
  ui::paintGradientBackground(this, QColor(kTopColour));

  // Setting the drawings leaves liveShown_ and stillTaken_ false, which is how the import tells
  // them from a photo.
  imgCamera_ = new PhotoBox("imgCamera", kPictureSize);
  imgCamera_->setPicture(drawnPicture(QStringLiteral(":/pictures/webcam_disegno.svg"), kPictureSize));
  imgTarget_ = new PhotoBox("imgTarget", kPictureSize);
  imgTarget_->setPicture(drawnPicture(QStringLiteral(":/pictures/fotocamera_disegno.svg"), kPictureSize));

  lblWebcam_ = new QLabel;
  lblWebcam_->setObjectName("lblWebcam");
  lblWebcam_->setFixedHeight(kLineHeight);
  lblWebcam_->setAlignment(Qt::AlignCenter);
  lblWebcam_->setStyleSheet(QStringLiteral("color: #8B1A1A; font-weight: bold;"));

  auto* btnAccendi = button("btnAccendi", QStringLiteral("Accendi webcam"));
  auto* btnSpegni = button("btnSpegni", QStringLiteral("Spegni webcam"));
  auto* btnCattura = button("btnCattura", QStringLiteral("Cattura foto"));
  auto* btnSalvaFotogramma = button("btnSalvaFotogramma", QStringLiteral("Salva foto su disco"));
  auto* btnImportaFoto = button("btnImportaFoto", QStringLiteral("Importa foto in scheda"));
  auto* btnClose = button("btnClose", QStringLiteral("Annulla"));

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(18, 14, 18, 13);
  layout->setHorizontalSpacing(19);
  layout->setVerticalSpacing(6);
  layout->addWidget(panel("panCamera", imgCamera_), 0, 0);
  layout->addWidget(panel("panTarget", imgTarget_), 0, 1);
  layout->addWidget(lblWebcam_, 1, 0);
  layout->addWidget(btnAccendi, 2, 0);
  layout->addWidget(btnSpegni, 3, 0);
  layout->addLayout(pair(btnCattura, btnSalvaFotogramma), 2, 1);
  layout->addLayout(pair(btnImportaFoto, btnClose), 3, 1);
  ui::fixSizeWithinScreen(this, kClientSize);
  // This runs once here, so a missing camera is told before anything is pressed, and again at each
  // press of "Accendi webcam".
  showCameraPresence();

  connect(&services_.camera, &ui::CameraService::frameArrived, this, &TfrmWebCam::camCameraFrame);
  connect(btnAccendi, &QPushButton::clicked, this, &TfrmWebCam::btnAccendiClick);
  connect(btnSpegni, &QPushButton::clicked, this, &TfrmWebCam::btnSpegniClick);
  connect(btnCattura, &QPushButton::clicked, this, &TfrmWebCam::btnCatturaClick);
  connect(btnSalvaFotogramma, &QPushButton::clicked, this, &TfrmWebCam::btnSalvaFotogrammaClick);
  connect(btnImportaFoto, &QPushButton::clicked, this, &TfrmWebCam::btnImportaFotoClick);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// A window discarded while open does not leave the camera on.
TfrmWebCam::~TfrmWebCam() {
  // After a normal close done() has already stopped the camera, so stop() is called again here and
  // has to accept a camera that is off.
  services_.camera.stop();
}

// The tag is read when the import is pressed, so it has to be written before then; takePhoto does
// it before exec().
void TfrmWebCam::writeTag(const QString& word) {
  tag_.write(word);
}

// The result of exec() is not needed: imported_ is filled only on the path that accepts, so a
// cancelled window returns an empty optional. The image is copied into the return value before the
// local window is destroyed.
std::optional<QImage> TfrmWebCam::takePhoto(QWidget* owner, const ui::UiServices& services, const QString& tag) {
  TfrmWebCam webcam(owner, services);
  webcam.writeTag(tag);
  webcam.exec();
  return webcam.importedPhoto();
}

// However the window closes ("Annulla", the import, Esc), the camera goes off.
void TfrmWebCam::done(int result) {
  // accept() and reject() both end in done(), which makes this the one place that covers them.
  services_.camera.stop();
  QDialog::done(result);
}

void TfrmWebCam::showCameraPresence() {
  // An empty text clears an earlier message, for example when a camera was plugged in after the
  // window opened.
  lblWebcam_->setText(services_.camera.available() ? QString() : kNoCamera);
}

void TfrmWebCam::camCameraFrame(const QImage& frame) {
  // liveShown_ never goes back to false. Switching the camera off leaves the last frame in the
  // left box, and that frame is still a real picture.
  imgCamera_->setPicture(frame);
  liveShown_ = true;
}

void TfrmWebCam::btnAccendiClick() {
  showCameraPresence();
  services_.camera.start();
}

void TfrmWebCam::btnSpegniClick() {
  services_.camera.stop();
}

void TfrmWebCam::btnCatturaClick() {
  // The flag is copied along with the picture. A capture before the first frame puts the drawing
  // on the right and leaves stillTaken_ false; one after the camera was switched off takes the
  // last frame and counts as a still.
  imgTarget_->setPicture(imgCamera_->picture());
  stillTaken_ = liveShown_;
}

void TfrmWebCam::btnSalvaFotogrammaClick() {
  // No file chosen means nothing is written and nothing is said.
  const std::optional<std::filesystem::path> file = choosePhotoFile(this, services_);
  if (!file) return;
  // The still stays: it may be the only copy there is.
  try {
    // The two failures are told apart by type: a picture that cannot be encoded gets a text
    // without a path, a file that cannot be written gets one with its path in the system's own
    // separators.
    photo_store::writeJpeg(*file, imgTarget_->picture());
  } catch (const photo_store::JpegError& failure) {
    ui::logFailure(this, failure);
    services_.messages.warning(this, kStillNotEncoded);
  } catch (const IoError& failure) {
    ui::logFailure(this, failure);
    services_.messages.warning(this, kStillNotWritten.arg(QDir::toNativeSeparators(ui::fromPath(*file))));
  }
}

// The program's own drawings are no one's photo: without a still nothing is
// imported, and the camera stays as it is for the still to be taken.
void TfrmWebCam::btnImportaFotoClick() {
  const bool forEmployee = tag_.word() == ui::caller_words::kEmployeePhoto;
  if (forEmployee && !stillTaken_) {
    services_.messages.warning(this, kNoStill);
    return;
  }
  // This comes before the tag is looked at again, so for another caller the button still switches
  // the camera off, while imported_ stays empty and the window open.
  services_.camera.stop();
  if (!forEmployee) return;
  // The still has to be stored before accept() ends the modal loop, because takePhoto reads it
  // straight after.
  imported_ = imgTarget_->picture();
  accept();
}

}  // namespace quarvesto
