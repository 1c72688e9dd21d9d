#pragma once

#include <QDialog>
#include <cstddef>

#include "core/program_folder.hpp"
#include "ui/services/ui_services.hpp"

class QFrame;
class QLabel;
class QTimer;

namespace quarvesto {

class PhotoBox;

// The photos of the employee register one after another, every six seconds,
// in record order and again from the first after the last, until the user
// clicks the photo or its panel (or presses Esc). The show starts with a
// picture asking the user to wait; the first photo follows at the first tick.
class TfrmSlideshow_Dipendenti : public QDialog {
  Q_OBJECT
 public:
  TfrmSlideshow_Dipendenti(QWidget* owner, const ProgramFolder& folder, const ui::UiServices& services);

 public slots:
  // One step of the show, at every tick of the timer: the photo of the next
  // record, or after the last record a pause on the photo shown. On an empty
  // register the show says so and closes; an archive that cannot be read is
  // reported and the next tick tries again.
  void TimerTimer();

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The photo of the record shown, or the show's placeholder when it cannot be read.
  void subApriFoto();
  void setPosition(std::size_t n);

  ProgramFolder folder_;
  ui::UiServices services_;
  QFrame* panContainer_;
  PhotoBox* imgFoto_;
  PhotoBox* imgBianco_;
  QLabel* lblPosizione_;
  QTimer* timer_;
  // The record whose photo is shown; 0 before the first and after the last.
  QString employeeShown_;  // the name on the sheet whose photo is shown
  std::size_t position_ = 0;
};

}  // namespace quarvesto
