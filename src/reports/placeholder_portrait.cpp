#include "reports/placeholder_portrait.hpp"

#include "reports/drawing.hpp"

// Outside any namespace, as Qt's resource registration requires.
static void registerPortrait() {
  Q_INIT_RESOURCE(reports);
}

namespace quarvesto::reports {

QImage placeholderPortrait() {
  static const bool registered = (registerPortrait(), true);
  Q_UNUSED(registered);
  return drawing(QStringLiteral(":/reports/ritratto.svg"), QSize(307, 394));
}

}  // namespace quarvesto::reports
