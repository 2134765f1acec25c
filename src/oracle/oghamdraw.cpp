/*
 * Turns random values into trees, and draws three different trees by drawing again whenever a tree
 * repeats.
 */
#include "oracle/oghamdraw.h"

#include <cmath>

namespace oghamdraw {

trees::TreeSign drawnTree(double r)
{
    // A source that strays outside [0, 1) still gives a tree.
    if (!(r >= 0.0)) {
        return trees::treeSign(1);
    }
    if (r >= 1.0) {
        return trees::treeSign(trees::treeSignCount);
    }
    // e.g. r = 0.99 gives floor(12.87) + 1 = 13, the last tree; a NaN fails r >= 0.0 and gives the
    // first.
    return trees::treeSign(static_cast<int>(std::floor(trees::treeSignCount * r)) + 1);
}

Draw DrawOghamTrees(const std::function<double()> &random)
{
    Draw draw;
    draw.TreeIndexOne = drawnTree(random());
    do {
        draw.TreeIndexTwo = drawnTree(random());
    } while (draw.TreeIndexTwo == draw.TreeIndexOne);
    do {
        draw.TreeIndexThree = drawnTree(random());
    } while (draw.TreeIndexThree == draw.TreeIndexOne || draw.TreeIndexThree == draw.TreeIndexTwo);
    return draw;
}

} // namespace oghamdraw
