// One finished level run as the parents' view reads it back.
#pragma once
#include <cstdint>

#include "model/EnumGameType.h"
#include "model/EnumOperationType.h"

struct RunRecord {
    /// Seconds since the Unix epoch when the run ended.
    std::int64_t At = 0;
    EnumGameType GameTypeId = EnumGameType::None;
    EnumOperationType OperationTypeId = EnumOperationType::None;
    std::int32_t Level = 0;
    std::int32_t Stars = 0;
    std::int32_t Coins = 0;
    std::int32_t Score = 0;
    std::int32_t Mistakes = 0;
    /// Milliseconds from the run's start to its end (time paused excluded).
    std::int64_t Millis = 0;

    bool operator==(const RunRecord&) const = default;
};
