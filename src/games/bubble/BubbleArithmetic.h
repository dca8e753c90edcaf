// The four operations of the bubble game on whole numbers, with the calculations it refuses.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "model/EnumOperationType.h"

class BubbleArithmetic {
public:
    /// The current number stays within -Limit .. Limit (both included).
    static constexpr std::int32_t Limit = 1000000;

    /// `first` op `second`; a quotient drops its fraction towards zero (-7 / 2 is -3). Empty
    /// when the calculation is refused: division by 0, a result outside -Limit .. Limit, or
    /// an operation other than Plus, Minus, Multiply and DividedBy.
    static std::optional<std::int32_t> Apply(EnumOperationType op, std::int32_t first, std::int32_t second);
    /// "+", "-", "X" or "/"; "" for any other operation.
    static std::string Sign(EnumOperationType op);
};
