/*
 * Computes a program window's left edge by centring it on the screen, then clamping it so it fits
 * the client area.
 */
#include "shell/placement.h"

#include <algorithm>

namespace placement {

int programWindowLeft(int screenWidth, int windowWidth, int areaWidth)
{
    const int designed = (screenWidth - windowWidth) / 2;
    // Screen 1024, window 414, area 600: the design gives 305 and the limit is 186, so the result
    // is 186; an area narrower than the window gives 0.
    return std::max(0, std::min(designed, areaWidth - windowWidth));
}

} // namespace placement
