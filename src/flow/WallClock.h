// The wall clock that stamps a run's answers and summary; tests fix it at a known second.
#pragma once
#include <cstdint>
#include <optional>

class WallClock {
public:
    /// Seconds since the Unix epoch: the fixed second when one is set, else the system clock's.
    static std::int64_t Now();
    /// Holds Now() at `seconds`; nullopt lets it follow the system clock again.
    static void Fix(std::optional<std::int64_t> seconds);

private:
    inline static std::optional<std::int64_t> fixed_;
};
