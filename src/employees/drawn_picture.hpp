#pragma once

#include <QImage>
#include <QString>

namespace quarvesto {

// A drawing of the program's resources (":/pictures/....svg") painted on white
// into a picture of `size` pixels, to be held by a picture control like a photo.
QImage drawnPicture(const QString& resource, QSize size);

}  // namespace quarvesto
