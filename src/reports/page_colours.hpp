/*
 * Fixed opaque colours for the printed pages, as QRgb values usable at compile time.
 */
#pragma once

#include <QRgb>

namespace quarvesto::reports {

inline constexpr QRgb kRoyalBlue = qRgb(65, 105, 225);
inline constexpr QRgb kBisque = qRgb(255, 228, 196);
inline constexpr QRgb kSlateGrey = qRgb(112, 128, 144);

}  // namespace quarvesto::reports
