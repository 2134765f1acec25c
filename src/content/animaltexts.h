// Written content of the animal program: the characteristics text of each animal sign.
#pragma once

#include <array>
#include <string_view>

namespace animaltexts {

// One paragraph per sign in calendar order: Stag, Crane, Seal, Bear, Adder, Bee, Otter, Cat,
// Salmon, Swan, Goose, Owl, Raven, Wren.
const std::array<std::string_view, 14> &characteristics();

} // namespace animaltexts
