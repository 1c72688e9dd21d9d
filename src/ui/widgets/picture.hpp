#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace quarvesto::ui {

// A picture of the program's resources (":/pictures/....svg"), drawn at its
// widget's size with its proportions kept. A clickable picture shows the hand
// cursor and emits clicked() when the left button is released over it. A
// disabled picture is drawn faded.
class Picture : public QWidget {
  Q_OBJECT
 public:
  Picture(const char* name, const QString& resource, QSize size, QWidget* parent = nullptr);

  void makeClickable();
  QSize sizeHint() const override { return size_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QSvgRenderer renderer_;
  QSize size_;
  bool clickable_ = false;
  bool pressed_ = false;
};

}  // namespace quarvesto::ui
