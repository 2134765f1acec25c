// The Ogham draw: three different trees of the oracle's thirteen, picked at random.
#pragma once

#include <functional>

namespace oghamdraw {

// The trees of a reading, by catalogue index 1 to 13, pairwise different: the past, the present
// and the future.
struct Draw
{
    int TreeIndexOne = 1;
    int TreeIndexTwo = 2;
    int TreeIndexThree = 3;

    friend bool operator==(const Draw &, const Draw &) = default;
};

// The tree index a random value r (0 <= r < 1) gives: floor(13 r) + 1, so 1 to 13.
int treeIndex(double r);

// Draws the first index, then draws again until the second differs from it, then until the third
// differs from both. Every ordered triple is equally likely when `random` is uniform on [0, 1).
Draw DrawOghamTrees(const std::function<double()> &random);

} // namespace oghamdraw
