// Arithmetic operations of a question or a game type; the names form the "OperationType_"
// analytics events and are what the worksheet tool's --operation takes.
#pragma once
#include <cstdint>

#include "model/EnumNames.h"

enum class EnumOperationType : std::int32_t {
    None = 0,
    Plus = 1,
    Minus = 2,
    Multiply = 3,
    DividedBy = 4,
    Mixed = 5,
    DividedByOperation = 6,
    MixedAndBrackets = 7,
    Equation = 8,
};

inline constexpr EnumNames<EnumOperationType, 9> EnumOperationTypeNames{{{
    {EnumOperationType::None, "None"},
    {EnumOperationType::Plus, "Plus"},
    {EnumOperationType::Minus, "Minus"},
    {EnumOperationType::Multiply, "Multiply"},
    {EnumOperationType::DividedBy, "DividedBy"},
    {EnumOperationType::Mixed, "Mixed"},
    {EnumOperationType::DividedByOperation, "DividedByOperation"},
    {EnumOperationType::MixedAndBrackets, "MixedAndBrackets"},
    {EnumOperationType::Equation, "Equation"},
}}};

inline constexpr const EnumNames<EnumOperationType, 9>& enumNames(EnumOperationType) { return EnumOperationTypeNames; }
