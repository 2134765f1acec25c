// The programs the main window offers, registered in the order their windows close.
#pragma once

class frmMDI;

namespace programs {

// Registers the animal, tree and oracle programs with `main`.
void registerAll(frmMDI *main);

// Sets the application up, makes the main window with every program and shows it maximized, as
// the suite starts.
frmMDI *startSuite();

} // namespace programs
