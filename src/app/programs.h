// The programs the main window offers, registered in the order their windows close.
#pragma once

class frmMDI;

namespace programs {

// Registers the animal and tree programs (and, once it joins the suite, the oracle) with
// `main`.
void registerAll(frmMDI *main);

} // namespace programs
