// The thirteen trees of the Ogham, shared by the tree calendar and the oracle: both programs list
// them in this order, the order of the tree-calendar year.
#pragma once

namespace trees {

// The ordinal (from 1) is the tree's entry in either program's catalogue.
enum class TreeSign {
    Birch = 1,
    Rowan,
    Ash,
    Alder,
    Willow,
    Hawthorn,
    Oak,
    Holly,
    Hazel,
    Vine,
    Ivy,
    Reed,
    Elder
};
inline constexpr int treeSignCount = 13;

// The tree's ordinal, 1 to 13.
constexpr int ordinal(TreeSign sign)
{
    return static_cast<int>(sign);
}

// The tree of an ordinal from 1 to 13.
constexpr TreeSign treeSign(int ordinal)
{
    return static_cast<TreeSign>(ordinal);
}

} // namespace trees
