// Whether a collected answer was right or wrong (collect game).
#pragma once
#include <cstdint>

#include "model/EnumNames.h"

enum class EnumAnwersStatus : std::int32_t {
    CORRECT = 1,
    WRONG = 2,
};

inline constexpr EnumNames<EnumAnwersStatus, 2> EnumAnwersStatusNames{{{
    {EnumAnwersStatus::CORRECT, "CORRECT"},
    {EnumAnwersStatus::WRONG, "WRONG"},
}}};

inline constexpr const EnumNames<EnumAnwersStatus, 2>& enumNames(EnumAnwersStatus) { return EnumAnwersStatusNames; }
