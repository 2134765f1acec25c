// Where program windows stand inside the main window's client area.
#pragma once

namespace placement {

// Left edge of a program window `windowWidth` wide: centred on the screen width, as designed,
// wherever the client area (`areaWidth` wide, starting at the screen's left edge when the main
// window is maximized) shows the whole window there; otherwise moved left as far as needed to
// show it, but never past the area's left edge, so its title bar stays in reach.
int programWindowLeft(int screenWidth, int windowWidth, int areaWidth);

} // namespace placement
