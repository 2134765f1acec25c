/*
 * Maps a month and day position to its animal sign through the shared sign-calendar lookup over
 * one fixed table of day ranges.
 */
#include "animal/animalcalendar.h"

#include "calendar/signcalendar.h"

#include <array>

namespace animalcalendar {

namespace {

using Row = signcalendar::Row<AnimalSign>;

// Each row gives a month position, the first and last day position it spans and the sign, in date
// order; a sign crossing a month boundary has a row on each side, e.g. Crane covers month 0 days
// 20 to 30 and month 1 days 0 to 16. Positions past a month's last row, such as month 1 day 29,
// stand in no row.
constexpr std::array<Row, 26> calendar { {
        { 0, 0, 19, AnimalSign::Stag },    { 0, 20, 30, AnimalSign::Crane },
        { 1, 0, 16, AnimalSign::Crane },   { 1, 17, 28, AnimalSign::Seal },
        { 2, 0, 16, AnimalSign::Seal },    { 2, 17, 30, AnimalSign::Bear },
        { 3, 0, 13, AnimalSign::Bear },    { 3, 14, 29, AnimalSign::Adder },
        { 4, 0, 11, AnimalSign::Adder },   { 4, 12, 30, AnimalSign::Bee },
        { 5, 0, 8, AnimalSign::Bee },      { 5, 9, 29, AnimalSign::Otter },
        { 6, 0, 6, AnimalSign::Otter },    { 6, 7, 30, AnimalSign::Cat },
        { 7, 0, 3, AnimalSign::Cat },      { 7, 4, 30, AnimalSign::Salmon },
        { 8, 0, 0, AnimalSign::Salmon },   { 8, 1, 28, AnimalSign::Swan },
        { 8, 29, 29, AnimalSign::Goose },  { 9, 0, 26, AnimalSign::Goose },
        { 9, 27, 30, AnimalSign::Owl },    { 10, 0, 23, AnimalSign::Owl },
        { 10, 24, 29, AnimalSign::Raven }, { 11, 0, 21, AnimalSign::Raven },
        { 11, 22, 22, AnimalSign::Wren },  { 11, 23, 30, AnimalSign::Stag },
} };

} // namespace

std::optional<AnimalSign> AnimalSignForDate(int monthPosition, int dayPosition)
{
    return signcalendar::find<AnimalSign>(calendar, monthPosition, dayPosition);
}

} // namespace animalcalendar
