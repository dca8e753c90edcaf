// One answer a child gave in any game, as the parents' view reads it back.
#pragma once
#include <cstdint>
#include <string>

#include "model/EnumGameType.h"
#include "model/EnumOperationType.h"

struct AnswerRecord {
    /// Seconds since the Unix epoch when the answer was given.
    std::int64_t At = 0;
    EnumGameType GameTypeId = EnumGameType::None;
    EnumOperationType OperationTypeId = EnumOperationType::None;
    std::int32_t Level = 0;
    /// What was asked, as the child saw or heard it ("7 × 8 = ?", "dört", "3 elma", "5 | 7").
    std::string Asked;
    /// The answer the child gave, in the same words ("54", "four", "büyük").
    std::string Given;
    bool Right = false;
    /// Milliseconds from the question being shown to the answer.
    std::int64_t Millis = 0;

    bool operator==(const AnswerRecord&) const = default;
};
