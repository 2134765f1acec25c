// The Celtic animal calendar: which of the fourteen animal signs a day of the year falls under.
#pragma once

#include <optional>

namespace animalcalendar {

// Calendar order; the ordinal (from 1) is also the sign's catalogue entry and picture slot.
enum class AnimalSign {
    Stag = 1,
    Crane,
    Seal,
    Bear,
    Adder,
    Bee,
    Otter,
    Cat,
    Salmon,
    Swan,
    Goose,
    Owl,
    Raven,
    Wren
};
inline constexpr int animalSignCount = 14;

// The sign's ordinal, 1 to 14.
constexpr int ordinal(AnimalSign sign)
{
    return static_cast<int>(sign);
}

// The sign of a month and day position (month 0 = January, day 0 = the 1st); nothing for the
// positions no calendar covers (30 and 31 February, the 31st of a thirty-day month).
std::optional<AnimalSign> AnimalSignForDate(int monthPosition, int dayPosition);

} // namespace animalcalendar
