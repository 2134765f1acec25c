// Layout units: window designs give positions in twips (1440 to the inch, 15 to a pixel at
// 96 dots per inch); Qt works in logical pixels. Geometry is written in the unit its design gives,
// so every number can be held against it: the tree windows' designs are in pixels and are written
// so; every other window is written in twips and converted here, once, where it is placed.
#pragma once

namespace twips {

// Twips to logical pixels, rounded to the nearest pixel.
constexpr int tw(int twips)
{
    return twips >= 0 ? (twips * 2 + 15) / 30 : -((-twips * 2 + 15) / 30);
}

} // namespace twips
