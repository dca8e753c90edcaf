#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 e(20261223u);
    return e;
}

void Random::seed(std::uint64_t value) { engine().seed(value); }

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widen to 64 bits: ranges such as -50*L .. 10*L must not overflow.
    std::uniform_int_distribution<long long> d(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(d(engine()));
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // nextafter makes the closed interval: both ends can come out.
    std::uniform_real_distribution<float> d(minInclusive, std::nextafter(maxInclusive, maxInclusive + 1.0f));
    return std::min(d(engine()), maxInclusive);
}

std::uint64_t Random::nextSeed() { return engine()(); }

} // namespace eng
