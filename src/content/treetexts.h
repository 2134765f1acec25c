// Written content of the tree program: the characteristics text of each tree, stored as the
// pieces it is joined from, and the well-known people born under each tree with their birthdays.
#pragma once

#include <array>
#include <string_view>

namespace treetexts {

struct FamousPerson
{
    std::string_view name; // empty for an unused entry
    int month; // 1 = January
    int day; // 1 to 31
};

struct TreeLore
{
    std::array<std::string_view, 3> pieces; // joined with nothing between; unused pieces empty
    std::array<FamousPerson, 3> famous; // in the order they are listed
};

// One entry per tree in catalogue order: Birch, Rowan, Ash, Alder, Willow, Hawthorn, Oak, Holly,
// Hazel, Vine, Ivy, Reed, Elder.
const std::array<TreeLore, 13> &lore();

} // namespace treetexts
