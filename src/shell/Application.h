// Application-wide set-up shared by the program and its tests: style and font fallback.
#pragma once

namespace app {

// Call once after the QApplication exists.
void setUp();

} // namespace app
