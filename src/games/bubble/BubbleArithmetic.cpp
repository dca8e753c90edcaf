// Calculations in 64 bits, so a product of two numbers in range never overflows before the check.
#include "games/bubble/BubbleArithmetic.h"

std::optional<std::int32_t> BubbleArithmetic::Apply(EnumOperationType op, std::int32_t first, std::int32_t second) {
    const std::int64_t a = first, b = second;
    std::int64_t result = 0;
    switch (op) {
    case EnumOperationType::Plus: result = a + b; break;
    case EnumOperationType::Minus: result = a - b; break;
    case EnumOperationType::Multiply: result = a * b; break;
    case EnumOperationType::DividedBy:
        if (b == 0) return std::nullopt;
        result = a / b; // C++ division truncates towards zero
        break;
    default: return std::nullopt;
    }
    if (result < -Limit || result > Limit) return std::nullopt;
    return static_cast<std::int32_t>(result);
}

std::string BubbleArithmetic::Sign(EnumOperationType op) {
    switch (op) {
    case EnumOperationType::Plus: return "+";
    case EnumOperationType::Minus: return "-";
    case EnumOperationType::Multiply: return "X";
    case EnumOperationType::DividedBy: return "/";
    default: return "";
    }
}
