/*
 * Builds the shared parts of the record windows: clickable pictures made from commands, the
 * toolbar that groups them in white tiles, the position label and the status band. recordToolbar()
 * places a label made beforehand, such as the one from positionLabel(). Apart from hiddenLabel(),
 * what is returned has no parent yet and gets one when the caller puts it in a window.
 */
#include "ui/widgets/tool_tiles.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <string_view>

#include "ui/widgets/picture.hpp"

namespace quarvesto::ui {

QFont sansFont(const char* family, int pointSize, bool bold) {
  QFont font(QString::fromLatin1(family), pointSize, bold ? QFont::Bold : QFont::Normal);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

Picture* commandPicture(const Command& command, int height) {
  auto* picture = new Picture(command.name, QStringLiteral(":/pictures/%1").arg(QLatin1String(command.picture)),
                              QSize(command.width == 0 ? height : command.width, height));
  picture->makeClickable(QString::fromUtf8(command.label));
  return picture;
}

QHBoxLayout* recordToolbar(std::span<const Command> commands, const ToolbarLook& look, QLabel* position) {
  int tiles = 0;
  // Tiles are numbered from 1 and the highest number sets how many are made, so a number skipped
  // in the table still gives an empty tile.
  for (const Command& command : commands) tiles = std::max(tiles, command.tile);
  auto* toolbar = new QHBoxLayout;
  toolbar->setSpacing(look.tileSpacing);
  for (int number = 1; number <= tiles; ++number) {
    auto* tile = new QFrame;
    tile->setObjectName(QStringLiteral("shpGruppo%1").arg(number));
    // The rule names this one tile because a QLabel is a QFrame too: a plain QFrame rule would
    // also draw the border round the position label inside it.
    tile->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: white; border: 1px solid #9DBFDC; "
                                       "border-radius: 8px; }")
                            .arg(tile->objectName()));
    auto* layout = new QHBoxLayout(tile);
    layout->setContentsMargins(8, 5, 8, 5);
    layout->setSpacing(look.buttonSpacing);
    for (const Command& command : commands) {
      if (command.tile != number) continue;
      // The string_view makes this compare characters; two plain pointers would compare addresses.
      if (command.name == std::string_view("cmdAvanti")) layout->addWidget(position);
      layout->addWidget(commandPicture(command, look.buttonHeight));
    }
    // With 3 tiles, the stretch goes between the second and the third.
    if (number == tiles) toolbar->addStretch();
    toolbar->addWidget(tile);
  }
  return toolbar;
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
  // Hidden explicitly, the label stays hidden when its window is shown.
  label->hide();
  return label;
}

}  // namespace quarvesto::ui
