// Faces of a level-map button: locked, the current level, or a level already done.
#pragma once
#include <cstdint>

#include "model/EnumNames.h"

enum class EnumLevelButton : std::int32_t {
    Lock = 0,
    Current = 1,
    Old = 2,
};

inline constexpr EnumNames<EnumLevelButton, 3> EnumLevelButtonNames{{{
    {EnumLevelButton::Lock, "Lock"},
    {EnumLevelButton::Current, "Current"},
    {EnumLevelButton::Old, "Old"},
}}};

inline constexpr const EnumNames<EnumLevelButton, 3>& enumNames(EnumLevelButton) { return EnumLevelButtonNames; }
