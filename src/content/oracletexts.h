// Written content of the Ogham oracle: the characteristics text of each tree, stored as the
// pieces it is joined from.
#pragma once

#include <array>
#include <string_view>

namespace oracletexts {

// The pieces of the oracle's own text of each tree, joined with nothing between them; unused
// pieces are empty. Oracle catalogue order: Birch, Rowan, Ash, Alder, Willow, Hawthorn, Oak,
// Holly, Hazel, Vine, Ivy, Reed, Elder. The Oak's text and the Hawthorn's portrait are the tree
// program's, so the Oak has no piece here and the Hawthorn only its opening.
const std::array<std::array<std::string_view, 3>, 13> &pieces();

} // namespace oracletexts
