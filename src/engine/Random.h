// The one seedable random source of the game: every draw goes through it so runs repeat.
#pragma once
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    /// Reseeds the shared source; the same seed gives the same sequence of draws.
    static void seed(std::uint64_t value);
    /// Whole number from `minInclusive` up to `maxExclusive` - 1; returns `minInclusive`
    /// when the range is empty (max <= min).
    static int range(int minInclusive, int maxExclusive);
    /// Float from `minInclusive` to `maxInclusive`, both ends possible.
    static float range(float minInclusive, float maxInclusive);
    /// A fresh seed for a local generator, taken from the shared source.
    static std::uint64_t nextSeed();

private:
    static std::mt19937_64& engine();
};

} // namespace eng
