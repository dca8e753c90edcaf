// The war-game figure's arms.
#pragma once
#include <cstdint>

#include "model/EnumNames.h"

enum class EnumArm : std::int32_t {
    LEFT = 1,
    RIGHT = 2,
};

inline constexpr EnumNames<EnumArm, 2> EnumArmNames{{{
    {EnumArm::LEFT, "LEFT"},
    {EnumArm::RIGHT, "RIGHT"},
}}};

// Found by argument type from toString and parseEnum; the argument's value is ignored and only
// picks the table.
inline constexpr const EnumNames<EnumArm, 2>& enumNames(EnumArm) { return EnumArmNames; }
