// One row of the road builder's colour table: the colour of a map pixel, the template made for
// it, and the row's description ("coin" and "QuestionStart" mean something to the builder).
#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/Template.h"

/// A colour with channels from 0 to 1, as the colour table and the maps' pixels are compared.
struct ColorF {
    float r = 0, g = 0, b = 0, a = 0;
    /// An 8-bit colour, each channel divided by 255.
    static ColorF of(eng::Color c) {
        return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f,
                static_cast<float>(c.a) / 255.0f};
    }
};

struct ColorToTemplate {
    ColorF color{};
    eng::Template templateObject{};
    std::string Description{};
};
