#pragma once

#include <QFont>
#include <QString>

#include "reports/report_template.hpp"

// The templates name Windows fonts; the printed pages use their metric twins
// (Liberation) or, for Verdana, the wider DejaVu Sans.
namespace quarvesto::reports {

// Text is laid out as on a device of this resolution, whatever the device:
// a printer of any resolution gets the same lines as the PDF writer.
inline constexpr int kLayoutDpi = 1200;

QString printFamily(const QString& templateFamily);
// The font for a painter on a device of `deviceDpi` whose coordinates are
// scaled to kLayoutDpi.
QFont printFont(const FontSpec& font, qreal deviceDpi = kLayoutDpi);

// Sizes of a text in millimetres, as the PDF writer and printers lay it out.
struct TextMetrics {
  qreal width = 0;
  qreal ascent = 0;
  qreal descent = 0;
};
TextMetrics measure(const FontSpec& font, const QString& text);

}  // namespace quarvesto::reports
