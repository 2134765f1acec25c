// Names and captions that the whole suite shares, in English; captions.h has them as the reader
// sees them.
#pragma once

#include <QtGlobal>

namespace appinfo {

inline constexpr const char *title = QT_TRANSLATE_NOOP("captions", "Ardvel Celtic Astrology Suite");
// The name the desktop knows the suite by: its launcher, AppStream entry and icon.
inline constexpr const char *desktopId = "com.tolvenmoot.ArdvelCelticAstrologySuite";
// The version comes from the build (the project version), in one place.
inline constexpr const char *version = SUITE_VERSION;
inline constexpr const char *mainCaption = "Ardvel Celtic Astrology Suite v" SUITE_VERSION;
inline constexpr const char *treeCaption = QT_TRANSLATE_NOOP("captions", "Ardvel Celtic Astrology");
inline constexpr const char *animalCaption
        = QT_TRANSLATE_NOOP("captions", "Ardvel Celtic Animal Birth Sign");
inline constexpr const char *oracleCaption
        = QT_TRANSLATE_NOOP("captions", "Ardvel Celtic Ogham Oracle");

} // namespace appinfo
