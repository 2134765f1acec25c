/*
 * Maps a month and day position to a tree sign through a table of day ranges, searched by the
 * shared signcalendar lookup.
 */
#include "tree/treecalendar.h"

#include "calendar/signcalendar.h"

#include <array>

namespace treecalendar {

namespace {

using trees::TreeSign;
using Row = signcalendar::Row<TreeSign>;

// Each row reads as month position, first and last day positions, then the sign. The ranges in a
// month join end to end, and Birch appears twice because its span crosses the new year. For
// example, month 1, day 17 (18 February) falls in the row 1, 17, 28 and gives Ash, and day 29 of
// month 1 is in no row.
constexpr std::array<Row, 25> calendar { {
        { 0, 0, 19, TreeSign::Birch },   { 0, 20, 30, TreeSign::Rowan },
        { 1, 0, 16, TreeSign::Rowan },   { 1, 17, 28, TreeSign::Ash },
        { 2, 0, 16, TreeSign::Ash },     { 2, 17, 30, TreeSign::Alder },
        { 3, 0, 13, TreeSign::Alder },   { 3, 14, 29, TreeSign::Willow },
        { 4, 0, 11, TreeSign::Willow },  { 4, 12, 30, TreeSign::Hawthorn },
        { 5, 0, 8, TreeSign::Hawthorn }, { 5, 9, 29, TreeSign::Oak },
        { 6, 0, 6, TreeSign::Oak },      { 6, 7, 30, TreeSign::Holly },
        { 7, 0, 3, TreeSign::Holly },    { 7, 4, 30, TreeSign::Hazel },
        { 8, 0, 0, TreeSign::Hazel },    { 8, 1, 28, TreeSign::Vine },
        { 8, 29, 29, TreeSign::Ivy },    { 9, 0, 26, TreeSign::Ivy },
        { 9, 27, 30, TreeSign::Reed },   { 10, 0, 23, TreeSign::Reed },
        { 10, 24, 29, TreeSign::Elder }, { 11, 0, 22, TreeSign::Elder },
        { 11, 23, 30, TreeSign::Birch },
} };

} // namespace

std::optional<TreeSign> treeSignFor(int monthPosition, int dayPosition)
{
    return signcalendar::find<TreeSign>(calendar, monthPosition, dayPosition);
}

} // namespace treecalendar
