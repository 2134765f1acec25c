#include "oracle/oghamdraw.h"

#include "oracle/oraclecatalogue.h"

#include <cmath>

namespace oghamdraw {

int treeIndex(double r)
{
    // A source that strays outside [0, 1) still gives a tree.
    if (!(r >= 0.0)) {
        return 1;
    }
    if (r >= 1.0) {
        return oraclecatalogue::treeCount;
    }
    return static_cast<int>(std::floor(oraclecatalogue::treeCount * r)) + 1;
}

Draw DrawOghamTrees(const std::function<double()> &random)
{
    Draw draw;
    draw.TreeIndexOne = treeIndex(random());
    do {
        draw.TreeIndexTwo = treeIndex(random());
    } while (draw.TreeIndexTwo == draw.TreeIndexOne);
    do {
        draw.TreeIndexThree = treeIndex(random());
    } while (draw.TreeIndexThree == draw.TreeIndexOne || draw.TreeIndexThree == draw.TreeIndexTwo);
    return draw;
}

} // namespace oghamdraw
