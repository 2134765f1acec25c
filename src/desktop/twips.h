// Layout units: window designs give positions in twips (1440 to the inch, 15 to a pixel at
// 96 dots per inch); Qt works in logical pixels.
#pragma once

namespace twips {

// Twips to logical pixels, rounded to the nearest pixel.
constexpr int tw(int twips)
{
    return twips >= 0 ? (twips * 2 + 15) / 30 : -((-twips * 2 + 15) / 30);
}

} // namespace twips
