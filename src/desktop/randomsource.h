// The one random source of the suite: uniform values 0 <= r < 1, seeded from the clock once per
// run unless a run asks for a seed of its own (a reproducible oracle reading from the command
// line). Plain logic: the windows reach it through modDesktop, the command line directly.
#pragma once

#include <QtGlobal>

#include <functional>

namespace randomsource {

// Next value: uniform, 0 <= r < 1.
double next();

// From now on the values follow from `seed`: the same seed gives the same values.
void seed(quint64 seed);

// Replaces the source (tests); an empty function restores the seeded one.
void replace(std::function<double()> source);

} // namespace randomsource
