// Kinds of bubble in the bubble game: an operation sign or a digit.
#pragma once
#include <cstdint>

#include "model/EnumNames.h"

enum class EnumObjectType : std::int32_t {
    Operation = 1,
    Number = 2,
};

inline constexpr EnumNames<EnumObjectType, 2> EnumObjectTypeNames{{{
    {EnumObjectType::Operation, "Operation"},
    {EnumObjectType::Number, "Number"},
}}};

inline constexpr const EnumNames<EnumObjectType, 2>& enumNames(EnumObjectType) { return EnumObjectTypeNames; }
