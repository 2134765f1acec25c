// Writes a reading into the reading window: each drawn tree into its panel.
#pragma once

#include "oracle/oghamdraw.h"

namespace modOghamOracle {

// Fills the three panels of the reading window (created hidden if it does not exist) with the
// drawn trees, the first in "The Past", the second in "The Present", the third in "The Future".
// The window is not shown.
void FillOghamReading(const oghamdraw::Draw &draw);

} // namespace modOghamOracle
