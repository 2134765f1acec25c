/*
 * Hands a draw to the reading window, each of the three trees to the panel of the same number
 * (One, Two, Three), through the window's single instance.
 */
#include "oracle/modOghamOracle.h"

#include "oracle/frmCelticOghamOracleDisplay.h"

namespace modOghamOracle {

void FillOghamReading(const oghamdraw::Draw &draw)
{
    using Panel = frmCelticOghamOracleDisplay::Panel;
    frmCelticOghamOracleDisplay *reading = frmCelticOghamOracleDisplay::instance();
    const std::pair<Panel, trees::TreeSign> panels[] = { { Panel::One, draw.TreeIndexOne },
                                                         { Panel::Two, draw.TreeIndexTwo },
                                                         { Panel::Three, draw.TreeIndexThree } };
    for (const auto &[panel, tree] : panels) {
        reading->showTree(panel, tree);
    }
}

} // namespace modOghamOracle
