// The game's colours: bright and calm.
#pragma once

#include "engine/Math.h"

class Palette {
public:
    static constexpr eng::Color Sky = eng::Color::hex(0x8FD6FF);
    static constexpr eng::Color Cream = eng::Color::hex(0xFFF3C4);
    static constexpr eng::Color Green = eng::Color::hex(0x4CC46A);
    static constexpr eng::Color Red = eng::Color::hex(0xF25F5C);
    static constexpr eng::Color Orange = eng::Color::hex(0xFF9F1C);
    static constexpr eng::Color Blue = eng::Color::hex(0x3A86FF);
    static constexpr eng::Color Purple = eng::Color::hex(0x8E6CEF);
    static constexpr eng::Color Ink = eng::Color::hex(0x2F4A6D);
    static constexpr eng::Color White = eng::Color::hex(0xFFFFFF);
    static constexpr eng::Color Gold = eng::Color::hex(0xFFC83D);
};
