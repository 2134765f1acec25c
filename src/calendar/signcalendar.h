// The shape every sign calendar shares: rows of day positions inside a month, each giving a sign.
// A program keeps its own rows as constant data and asks here which row a date falls in.
#pragma once

#include <optional>
#include <span>

namespace signcalendar {

template<class Sign>
struct Row
{
    int month; // month position, 0 = January
    int firstDay; // day positions (0 = the 1st), both ends included
    int lastDay;
    Sign sign;
};

// The sign of the first row that holds the month and day position, or nothing when no row does.
template<class Sign>
std::optional<Sign> find(std::span<const Row<Sign>> rows, int monthPosition, int dayPosition)
{
    for (const Row<Sign> &row : rows) {
        if (row.month == monthPosition && row.firstDay <= dayPosition
            && dayPosition <= row.lastDay) {
            return row.sign;
        }
    }
    return std::nullopt;
}

} // namespace signcalendar
