#pragma once

#include <QDialog>
#include <QImage>

class QFrame;

namespace quarvesto {

class PhotoBox;

// The photo of the employee window as large as the screen allows: a panel the
// size of the screen less 60 × 90 pixels, centred in the maximised window,
// holding a copy of the photo by the photo box's display rule. A click on the
// panel or on the photo closes the window.
class TfrmZoom : public QDialog {
  Q_OBJECT
 public:
  TfrmZoom(QWidget* owner, const QImage& photo);

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QFrame* panel_;
  PhotoBox* picture_;
};

}  // namespace quarvesto
