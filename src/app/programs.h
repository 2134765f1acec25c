// The programs the main window offers, registered in the order their windows close.
#pragma once

class frmMDI;

namespace programs {

// Registers the animal, tree and oracle programs with `main`.
void registerAll(frmMDI *main);

} // namespace programs
