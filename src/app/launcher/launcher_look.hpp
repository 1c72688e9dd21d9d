#pragma once

#include <QSize>
#include <QString>

class QFrame;
namespace quarvesto::ui {
class Picture;
}
class QLabel;
class QPushButton;

// The pieces the launcher and the year menu share in look.
namespace quarvesto::launcher_look {

// The light, rounded panel in the middle of the window.
QFrame* centrePanel(const char* name);
// The dark band along the bottom.
QFrame* bottomBand(const char* name);
// A caption button in the launcher's blue, with the hand cursor.
QPushButton* captionButton(const char* name, const QString& text);
// A picture of the resources by file name; a clickable one shows the hand cursor.
ui::Picture* picture(const char* name, const char* file, QSize size);
ui::Picture* clickablePicture(const char* name, const char* file, QSize size, const QString& spoken);
QLabel* label(const char* name, const QString& text, int pointSize, const QString& style = {});

}  // namespace quarvesto::launcher_look
