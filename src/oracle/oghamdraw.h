// The Ogham draw: three different trees of the oracle's thirteen, picked at random.
#pragma once

#include "content/trees.h"

#include <functional>

namespace oghamdraw {

// The trees of a reading, pairwise different: the past, the present and the future. Their ordinals
// are the catalogue indices 1 to 13.
struct Draw
{
    trees::TreeSign TreeIndexOne = trees::TreeSign::Birch;
    trees::TreeSign TreeIndexTwo = trees::TreeSign::Rowan;
    trees::TreeSign TreeIndexThree = trees::TreeSign::Ash;

    friend bool operator==(const Draw &, const Draw &) = default;
};

// The tree a random value r (0 <= r < 1) gives: the one of index floor(13 r) + 1.
trees::TreeSign drawnTree(double r);

// Draws the first index, then draws again until the second differs from it, then until the third
// differs from both. Every ordered triple is equally likely when `random` is uniform on [0, 1).
Draw DrawOghamTrees(const std::function<double()> &random);

} // namespace oghamdraw
