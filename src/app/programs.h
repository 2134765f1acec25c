// The programs the main window offers, registered in the order their windows close.
#pragma once

class frmMDI;

namespace programs {

// Registers the tree program (and, as they join the suite, the others) with `main`.
void registerAll(frmMDI *main);

} // namespace programs
