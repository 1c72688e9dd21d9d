#pragma once

#include <QSvgRenderer>
#include <QWidget>

class QKeyEvent;

namespace quarvesto::ui {

// A picture of the program's resources (":/pictures/....svg"), drawn at its
// widget's size with its proportions kept. A disabled picture is drawn faded.
// A clickable picture acts: it shows the hand cursor and emits clicked() when
// the left button is released over it; to the keyboard and to assistive
// technology it is a button, reached with Tab (not by the mouse's click, so
// its look stays as it was), outlined while it has the focus, pressed with
// Space or Enter or through its accessibility action, and named.
// Space, Enter or the keypad's Enter with no other modifier, pressed now: a
// key held since another window (Enter of the login) presses nothing.
bool isPressKey(const QKeyEvent& key);

class Picture : public QWidget {
  Q_OBJECT
 public:
  Picture(const char* name, const QString& resource, QSize size, QWidget* parent = nullptr);

  // `name` is what a screen reader says for it ("Salva").
  void makeClickable(const QString& name);
  bool isClickable() const { return clickable_; }
  // What a click does, when the picture is enabled.
  void press();
  QSize sizeHint() const override { return size_; }
  // The words drawn in the picture, which assistive technology is told when
  // the picture has no name of its own.
  const QString& drawnText() const { return drawnText_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QSvgRenderer renderer_;
  QString drawnText_;
  QSize size_;
  bool clickable_ = false;
  bool pressed_ = false;
};

}  // namespace quarvesto::ui
