// The Celtic tree calendar: which of the thirteen tree signs a day of the year falls under.
#pragma once

#include <optional>

namespace treecalendar {

// Catalogue order; the ordinal (from 1) is the sign's catalogue entry.
enum class TreeSign {
    Birch = 1,
    Rowan,
    Ash,
    Alder,
    Willow,
    Hawthorn,
    Oak,
    Holly,
    Hazel,
    Vine,
    Ivy,
    Reed,
    Elder
};
inline constexpr int treeSignCount = 13;

// The sign's ordinal, 1 to 13.
constexpr int ordinal(TreeSign sign)
{
    return static_cast<int>(sign);
}

// The sign of a month and day position (month 0 = January, day 0 = the 1st); nothing for the
// positions no calendar covers (30 and 31 February, the 31st of a thirty-day month).
std::optional<TreeSign> treeSignFor(int monthPosition, int dayPosition);

} // namespace treecalendar
