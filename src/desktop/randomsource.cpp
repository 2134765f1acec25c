/*
 * Hands out uniform values in [0, 1) from one Mersenne Twister engine seeded from the clock on
 * first use, unless a replacement function is installed, which then answers every call instead.
 */
#include "desktop/randomsource.h"

#include <QDateTime>

#include <random>

namespace randomsource {

namespace {

std::function<double()> &replacement()
{
    static std::function<double()> source;
    return source;
}

std::mt19937_64 &engine()
{
    static std::mt19937_64 generator(
            static_cast<std::mt19937_64::result_type>(QDateTime::currentMSecsSinceEpoch()));
    return generator;
}

} // namespace

double next()
{
    // An empty replacement tests false, so the engine answers; seed() still reseeds the engine
    // while a replacement is installed.
    if (const auto &source = replacement()) {
        return source();
    }
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return uniform(engine());
}

void seed(quint64 seed)
{
    engine().seed(static_cast<std::mt19937_64::result_type>(seed));
}

void replace(std::function<double()> source)
{
    replacement() = std::move(source);
}

} // namespace randomsource
