// Application-wide set-up shared by the program and its tests: style, font fallback, and no
// settings kept between runs.
#pragma once

namespace application {

// Call once after the QApplication exists.
void setUp();

} // namespace application
