/*
 * Shows one photo in a panel centred in a maximised dialog, and closes on a left click inside that
 * panel. The constructor builds the widgets without a final size; showEvent sets it from the
 * current screen.
 */
#include "employees/zoom_window.hpp"

#include <QFrame>
#include <QGridLayout>
#include <QMouseEvent>
#include <QScreen>

#include "employees/photo_box.hpp"
#include "ui/widgets/window_look.hpp"

namespace quarvesto {

namespace {

// What the panel leaves of the screen.
constexpr QSize kScreenMargins{60, 90};

}  // namespace

TfrmZoom::TfrmZoom(QWidget* owner, const QImage& photo) : QDialog(owner) {
  setObjectName("TfrmZoom");
  setWindowTitle(QStringLiteral(" Fai clic sulla foto per chiudere questa finestra"));
  ui::paintGradientBackground(this);
  panel_ = new QFrame(this);
  panel_->setObjectName("panZoom");
  picture_ = new PhotoBox("imgZoom", QSize(), panel_);
  picture_->setAccessibleName(QStringLiteral("Foto del dipendente a grandezza reale"));
  picture_->setPicture(photo);
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel_, 0, 0, Qt::AlignCenter);
  ui::openMaximised(this);
}

void TfrmZoom::showEvent(QShowEvent* event) {
  // On a screen of 1920 × 1080 the panel and the picture both become 1860 × 990.
  const QSize size = screen()->size() - kScreenMargins;
  panel_->setFixedSize(size);
  picture_->setFixedSize(size);
  QDialog::showEvent(event);
}

void TfrmZoom::mousePressEvent(QMouseEvent* event) {
  // The panel is a direct child, so its geometry and the click share the dialog's coordinates.
  // Other clicks go to the base class.
  if (event->button() == Qt::LeftButton && panel_->geometry().contains(event->position().toPoint())) {
    close();
    return;
  }
  QDialog::mousePressEvent(event);
}

}  // namespace quarvesto
