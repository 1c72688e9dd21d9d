#include "reports/print_fonts.hpp"

#include <QFontMetricsF>
#include <QImage>

namespace quarvesto::reports {

namespace {

struct FamilyTwin {
  const char* templateFamily;
  const char* printFamily;
};

constexpr FamilyTwin kTwins[] = {
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Verdana", "DejaVu Sans"},
};

constexpr qreal kMillimetresPerInch = 25.4;

const QImage& measuringDevice() {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_Mono);
    const int dotsPerMetre = qRound(kLayoutDpi / kMillimetresPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
  }();
  return device;
}

}  // namespace

QString printFamily(const QString& templateFamily) {
  for (const FamilyTwin& twin : kTwins)
    if (templateFamily.compare(QLatin1String(twin.templateFamily), Qt::CaseInsensitive) == 0)
      return QString::fromLatin1(twin.printFamily);
  return templateFamily;
}

QFont printFont(const FontSpec& wanted, qreal deviceDpi) {
  QFont font(printFamily(wanted.family));
  // The painter turns points into the device's pixels, and its scale then
  // shrinks or enlarges them: the two cancel out.
  font.setPointSizeF(wanted.points * kLayoutDpi / deviceDpi);
  font.setBold(wanted.bold);
  // Outlines as designed: the same widths on paper, in PDF and when measured.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferOutline);
  return font;
}

TextMetrics measure(const FontSpec& wanted, const QString& text) {
  const QFontMetricsF metrics(printFont(wanted), &measuringDevice());
  constexpr qreal kMillimetresPerDot = kMillimetresPerInch / kLayoutDpi;
  return {metrics.horizontalAdvance(text) * kMillimetresPerDot, metrics.ascent() * kMillimetresPerDot,
          metrics.descent() * kMillimetresPerDot};
}

}  // namespace quarvesto::reports
