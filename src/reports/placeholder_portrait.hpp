#pragma once

#include <QImage>

namespace quarvesto::reports {

// The portrait of a sheet without a photo, 307 x 394 pixels on white: the one
// picture the employee window shows and every printed sheet carries, from the
// window or from the command line.
QImage placeholderPortrait();

}  // namespace quarvesto::reports
