// Seconds of the system clock, or the second a test fixed.
#include "flow/WallClock.h"

#include <chrono>

std::int64_t WallClock::Now() {
    if (fixed_) return *fixed_;
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void WallClock::Fix(std::optional<std::int64_t> seconds) { fixed_ = seconds; }
