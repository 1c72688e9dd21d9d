/*
 * Shows the employees' photos one after another in a maximised dialog, driven by a timer. Each
 * tick opens the archive again, reads the next record for the name, advances position_ and puts
 * the photo in the box. Records count from 1; position 0 stands for the start picture and for the
 * pause after the last record, from which the show begins again. The timer is stopped before a
 * message box opens.
 */
#include "employees/slideshow_window.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "core/archive_file.hpp"
#include "core/io_error.hpp"
#include "core/text.hpp"
#include "employees/drawn_picture.hpp"
#include "employees/photo_box.hpp"
#include "employees/photo_store.hpp"
#include "ui/access_failure.hpp"
#include "ui/archive_messages.hpp"
#include "ui/qt_text.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

// In milliseconds: the start picture stays for six seconds before the first photo.
constexpr int kInterval = 6000;
// What the panel leaves of the screen.
constexpr QSize kScreenMargins{60, 90};
constexpr QSize kPlaceholderSize{640, 480};

}  // namespace

TfrmSlideshow_Dipendenti::TfrmSlideshow_Dipendenti(QWidget* owner, const ProgramFolder& folder,
                                                   const ui::UiServices& services)
    : QDialog(owner), folder_(folder), services_(services) {
  setObjectName("TfrmSlideshow_Dipendenti");
  setWindowTitle(QStringLiteral(" Slide show foto dipendenti"));
  ui::paintGradientBackground(this);

  panContainer_ = new QFrame(this);
  panContainer_->setObjectName("panContainer");
  imgFoto_ = new PhotoBox("imgFoto", kPlaceholderSize, panContainer_);
  imgBianco_ = new PhotoBox("imgBianco", kPlaceholderSize, this);
  // Never visible itself, this control holds the picture shown at the start and in place of a
  // photo that cannot be read.
  imgBianco_->setPicture(drawnPicture(QStringLiteral(":/pictures/slideshow_avvio.svg"), kPlaceholderSize));
  imgBianco_->hide();
  lblPosizione_ = new QLabel(this);
  lblPosizione_->setObjectName("lblPosizione");
  lblPosizione_->hide();
  timer_ = new QTimer(this);
  timer_->setObjectName("Timer");
  timer_->setInterval(kInterval);
  connect(timer_, &QTimer::timeout, this, &TfrmSlideshow_Dipendenti::TimerTimer);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panContainer_, 0, 0, Qt::AlignCenter);
  ui::openMaximised(this);
}

void TfrmSlideshow_Dipendenti::showEvent(QShowEvent* event) {
  // On a screen of 1920 by 1080 the panel becomes 1860 by 990. The box needs its size before the
  // first tick, because subApriFoto() decodes each photo to fit it.
  const QSize size = screen()->size() - kScreenMargins;
  panContainer_->setFixedSize(size);
  imgFoto_->setFixedSize(size);
  if (!event->spontaneous()) {
    imgFoto_->setPicture(imgBianco_->picture());
    timer_->start();
  }
  QDialog::showEvent(event);
}

void TfrmSlideshow_Dipendenti::mousePressEvent(QMouseEvent* event) {
  // Both the panel's geometry and the event position are in the dialog's coordinates, so they can
  // be compared directly.
  if (event->button() == Qt::LeftButton && panContainer_->geometry().contains(event->position().toPoint())) {
    close();
    return;
  }
  QDialog::mousePressEvent(event);
}

void TfrmSlideshow_Dipendenti::TimerTimer() {
  std::size_t count = 0;
  try {
    const EmployeeArchive archive(folder_.employeeArchive());
    count = archive.count();
    // The next record is read to know that it can be, and whose photo comes.
    if (position_ < count) employeeShown_ = ui::fromUtf8(text::trim(archive.read(position_ + 1).Dipendente));
  } catch (const IoError& failure) {
    // No tick while the box is open, so that boxes do not pile up; the show goes on after it.
    timer_->stop();
    ui::showAccessFailure(services_.messages, this, ui::MessageKind::Error,
                          QString::fromUtf8(archive_messages::kAccess), failure);
    // The dialog may have been closed while the message was open, hence the test. position_ has
    // not moved, so the next tick tries the same record again.
    if (isVisible()) timer_->start();
    return;
  }
  if (count == 0) {
    timer_->stop();
    lblPosizione_->clear();
    services_.messages.information(this, QString::fromUtf8(archive_messages::kEmptyArchive));
    close();
    return;
  }
  // After the last record the photo on screen stays for one more tick.
  setPosition(position_ < count ? position_ + 1 : 0);
  // With three records position_ runs 1, 2, 3, 0, 1, and at 0 photo 3 simply stays. An archive
  // that has become shorter than position_ also leads back to 0.
  if (position_ != 0) subApriFoto();
}

void TfrmSlideshow_Dipendenti::setPosition(std::size_t n) {
  position_ = n;
  lblPosizione_->setText(QString::number(n));
}

void TfrmSlideshow_Dipendenti::subApriFoto() {
  const QImage photo = photo_store::readPhoto(folder_, position_, imgFoto_->size());
  imgFoto_->setPicture(photo.isNull() ? imgBianco_->picture() : photo);
  // A screen reader says whose photo is on screen.
  imgFoto_->setAccessibleName(employeeShown_.isEmpty() ? QStringLiteral("Foto della scheda %1").arg(position_)
                                                       : QStringLiteral("Foto di %1").arg(employeeShown_));
}

}  // namespace quarvesto
