#pragma once

#include <QImage>
#include <QWidget>

namespace quarvesto {

// The size at which a picture of `picture` pixels is shown in a box of `box`
// pixels: its own when it fits, otherwise reduced until it fits, proportions
// kept; never enlarged.
QSize fittedSize(QSize picture, QSize box);

// A picture control: holds one picture at its own pixel size and shows it
// centred by fittedSize(). The photo box of the employee window, its hidden
// placeholder and the zoom window's picture are such controls.
class PhotoBox : public QWidget {
  Q_OBJECT
 public:
  PhotoBox(const char* name, QSize size, QWidget* parent = nullptr);

  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }
  // Where the picture is drawn, in the control's coordinates.
  QRect pictureRect() const;
  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QImage shown_;  // the picture at the size it is drawn
};

}  // namespace quarvesto
