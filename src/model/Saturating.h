// Sums of stored totals that stop at the ends of their type instead of wrapping round, for
// gold, scores and level numbers read from a file that may hold anything.
#pragma once
#include <cstdint>
#include <limits>

class Saturating {
public:
    /// a + b, or the nearest bound of std::int32_t when the sum does not fit.
    static std::int32_t add(std::int32_t a, std::int32_t b) {
        const std::int64_t sum = static_cast<std::int64_t>(a) + b;
        if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
        if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
        return static_cast<std::int32_t>(sum);
    }
    /// `value` moved into [low, high] (low <= high).
    static std::int32_t clamp(std::int32_t value, std::int32_t low, std::int32_t high) {
        return value < low ? low : value > high ? high : value;
    }
};
