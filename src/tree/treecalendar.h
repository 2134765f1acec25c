// The Celtic tree calendar: which of the thirteen tree signs a day of the year falls under.
#pragma once

#include "content/trees.h"

#include <optional>

namespace treecalendar {

// The sign of a month and day position (month 0 = January, day 0 = the 1st); nothing for the
// positions no calendar covers (30 and 31 February, the 31st of a thirty-day month).
std::optional<trees::TreeSign> treeSignFor(int monthPosition, int dayPosition);

} // namespace treecalendar
