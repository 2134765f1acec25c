// Names and captions that the whole suite shares.
#pragma once

namespace app {

inline constexpr const char *title = "Ardvel Celtic Astrology Suite";
inline constexpr const char *mainCaption = "Ardvel Celtic Astrology Suite v1.15";
inline constexpr const char *treeCaption = "Ardvel Celtic Astrology";

// Icons a message box can carry.
enum class MessageIcon { None, Information };

} // namespace app
