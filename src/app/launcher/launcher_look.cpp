/*
 * Makes the styled widgets of the launcher windows. Each function returns a new widget without a
 * parent, so the caller must place it in a layout or give it a parent, which then owns it.
 */
#include "app/launcher/launcher_look.hpp"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/widgets/picture.hpp"

namespace quarvesto::launcher_look {

QFrame* centrePanel(const char* name) {
  auto* panel = new QFrame;
  panel->setObjectName(QString::fromLatin1(name));
  // The name in the selector keeps the style on this frame; a plain QFrame rule would also reach
  // labels inside it, since QLabel is a QFrame. The name must therefore be set first.
  panel->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: rgba(255, 255, 255, 170); "
                                      "border: 1px solid rgba(70, 130, 180, 90); border-radius: 18px; }")
                           .arg(panel->objectName()));
  return panel;
}

QFrame* bottomBand(const char* name) {
  auto* band = new QFrame;
  band->setObjectName(QString::fromLatin1(name));
  band->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: #2C5477; }").arg(band->objectName()));
  band->setFixedHeight(64);
  return band;
}

QPushButton* captionButton(const char* name, const QString& text) {
  auto* button = new QPushButton(text);
  button->setObjectName(QString::fromLatin1(name));
  button->setCursor(Qt::PointingHandCursor);
  // Only a minimum, so that a longer caption can widen the button.
  button->setMinimumSize(280, 44);
  button->setStyleSheet(
      QStringLiteral("QPushButton { background-color: #4682B4; color: white; font-weight: bold; font-size: 15pt; "
                     "border: none; border-radius: 8px; padding: 6px 18px; }"
                     "QPushButton:hover { background-color: #3A6E99; }"
                     "QPushButton:pressed { background-color: #2C5477; }"
                     "QPushButton:focus { outline: none; border: 2px solid #F2B33D; }"));
  return button;
}

ui::Picture* picture(const char* name, const char* file, QSize size) {
  // The file is a bare name: "info.svg" becomes ":/pictures/info.svg".
  return new ui::Picture(name, QStringLiteral(":/pictures/%1").arg(QLatin1String(file)), size);
}

ui::Picture* clickablePicture(const char* name, const char* file, QSize size, const QString& spoken) {
  auto* result = picture(name, file, size);
  result->makeClickable(spoken);
  return result;
}

QLabel* label(const char* name, const QString& text, int pointSize, const QString& style) {
  auto* label = new QLabel(text);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  font.setPointSize(pointSize);
  label->setFont(font);
  // A font size given in the style takes precedence over pointSize; without a style the label
  // keeps the look it inherits.
  if (!style.isEmpty()) label->setStyleSheet(style);
  return label;
}

}  // namespace quarvesto::launcher_look
