#include "ui/widgets/tool_tiles.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/widgets/picture.hpp"

namespace quarvesto::ui {

QFont sansFont(const char* family, int pointSize, bool bold) {
  QFont font(QString::fromLatin1(family), pointSize, bold ? QFont::Bold : QFont::Normal);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

Picture* clickablePicture(const ToolButton& button, int height) {
  auto* picture = new Picture(button.name, QStringLiteral(":/pictures/%1").arg(QLatin1String(button.picture)),
                              QSize(button.width == 0 ? height : button.width, height));
  picture->makeClickable();
  return picture;
}

QFrame* toolTile(const char* name, std::initializer_list<std::span<const ToolButton>> parts, int buttonHeight,
                 int spacing, QWidget* between) {
  auto* tile = named(new QFrame, name);
  tile->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: white; border: 1px solid #9DBFDC; "
                                     "border-radius: 8px; }")
                          .arg(tile->objectName()));
  auto* layout = new QHBoxLayout(tile);
  layout->setContentsMargins(8, 5, 8, 5);
  layout->setSpacing(spacing);
  bool first = true;
  for (std::span<const ToolButton> part : parts) {
    if (!first && between) layout->addWidget(between);
    first = false;
    for (const ToolButton& button : part) layout->addWidget(clickablePicture(button, buttonHeight));
  }
  return tile;
}

QLabel* positionLabel(int minimumWidth) {
  auto* label = named(new QLabel, "lblPosizione");
  label->setFont(sansFont("Verdana", 12, true));
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(minimumWidth);
  label->setStyleSheet(QStringLiteral("color: %1;").arg(kInk));
  return label;
}

QFrame* statusBand(const QString& ready, QLabel*& info) {
  auto* band = named(new QFrame, kStatusBand[0]);
  band->setFixedHeight(30);
  band->setStyleSheet(
      QStringLiteral("QFrame#%1 { background-color: %2; }").arg(band->objectName(), QColor(kStatusBlue).name()));
  info = named(new QLabel(ready), "panInfo");
  info->setFont(sansFont("Tahoma", 12, false));
  info->setStyleSheet(QStringLiteral("color: white;"));
  auto* layout = new QHBoxLayout(band);
  layout->setContentsMargins(14, 0, 14, 0);
  layout->addWidget(info);
  return band;
}

QLabel* hiddenLabel(QWidget* window, const char* name, const QString& text) {
  auto* label = named(new QLabel(text, window), name);
  label->hide();
  return label;
}

}  // namespace quarvesto::ui
