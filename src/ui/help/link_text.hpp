#pragma once

#include <QLabel>

namespace quarvesto {

namespace ui {
class Picture;
}

// A clickable text of the informative windows: underlined Tahoma 14, dark
// blue, orange while the left button is held down on it or on the picture
// paired with it, dark blue again on release. A click on either emits
// clicked().
class LinkText : public QLabel {
  Q_OBJECT
 public:
  static constexpr QRgb kColour = 0xFF00008B;
  static constexpr QRgb kPressedColour = 0xFFFFA500;

  LinkText(const char* name, const QString& text, QWidget* parent = nullptr);

  // The picture beside the text: pressing it colours the text, clicking it
  // clicks the text. It is made clickable.
  void pairWith(ui::Picture* picture);

 signals:
  void clicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void colour(QRgb rgb);
  // Colours the text for a press or a release of the left button.
  void follow(const QEvent* event);

  bool pressed_ = false;
};

}  // namespace quarvesto
