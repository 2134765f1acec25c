// The programs the main window offers, each described once: its place on the selector, its
// welcome link, its caption and icon, its first window and its windows' closing order.
#pragma once

#include "shell/frmMDI.h"

#include <QList>

namespace programs {

// Selector positions of the programs: each one's button is cmdSelectOption_<position>.
inline constexpr int animal = 0;
inline constexpr int tree = 1;
inline constexpr int oracle = 2;

// Every program, in the order their windows close: animal, tree, oracle.
QList<frmMDI::Program> all();

// Sets the application up, makes the main window with every program and shows it maximized, as
// the suite starts.
frmMDI *startSuite();

} // namespace programs
