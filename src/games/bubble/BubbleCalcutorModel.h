// The calculation in progress in the bubble game: the current number, the goal, and the
// operation and digit chosen since the last calculation.
#pragma once
#include <cstdint>
#include <optional>

#include "model/EnumOperationType.h"

class BubbleCalcutorModel {
public:
    /// Empty until an operation bubble is touched.
    std::optional<EnumOperationType> OperationType;
    /// The goal number.
    std::int32_t Destination = 0;
    /// Empty until a number bubble is touched.
    std::optional<std::int32_t> SecondNumber;
    /// The left operand: the current number when the calculation started.
    std::int32_t FirstNumber = 0;
    /// The current number.
    std::int32_t Source = 0;
};
