// The suite's palette, named once so every window uses the same values.
#pragma once

#include <QColor>

namespace colours {

inline constexpr QRgb darkPurple = qRgb(83, 55, 104);
inline constexpr QRgb lightYellow = qRgb(255, 255, 128);
inline constexpr QRgb paleYellow = qRgb(238, 232, 170);
inline constexpr QRgb cyan = qRgb(0, 255, 255);
inline constexpr QRgb lightCyan = qRgb(192, 255, 255);
inline constexpr QRgb lightBlueViolet = qRgb(192, 192, 255);
inline constexpr QRgb buttonGrey = qRgb(192, 192, 192);
inline constexpr QRgb midGrey = qRgb(128, 128, 128);
inline constexpr QRgb lineGrey = qRgb(224, 224, 224);
inline constexpr QRgb green = qRgb(0, 255, 0);
inline constexpr QRgb red = qRgb(255, 0, 0);
inline constexpr QRgb magenta = qRgb(255, 0, 255);
inline constexpr QRgb yellow = qRgb(255, 255, 0);
inline constexpr QRgb darkRed = qRgb(128, 0, 0);
// The oracle's panels: red-brown ground, light green names, pale yellow values.
inline constexpr QRgb redBrown = qRgb(128, 64, 64);
inline constexpr QRgb lightGreen = qRgb(128, 255, 128);
inline constexpr QRgb paleYellowValue = qRgb(255, 255, 192);
inline constexpr QRgb black = qRgb(0, 0, 0);
inline constexpr QRgb white = qRgb(255, 255, 255);
// Web addresses recognised in a report.
inline constexpr QRgb linkBlue = qRgb(0, 0, 255);
// The business link under a report.
inline constexpr QRgb paleCyan = qRgb(128, 255, 255);

} // namespace colours
