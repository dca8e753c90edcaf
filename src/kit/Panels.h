// Full-screen pieces of a layout: a modal card on a dimmed layer, the gradient background and
// a level run's progress bar.
#pragma once
#include <string>

#include "engine/Math.h"

namespace eng {
class GameObject;
class Image;
struct Placement;
} // namespace eng

class Panels {
public:
    /// A full-screen dimmed layer named `name` holding a cream card placed by `card`; returns
    /// the card (the layer is its parent). The layer starts shown.
    static eng::GameObject& modal(eng::GameObject& canvas, const std::string& name, const eng::Placement& card);
    /// A full-canvas gradient background named "Background".
    static eng::GameObject& background(eng::GameObject& canvas, eng::Color top, eng::Color bottom);
    /// A level run's progress under the in-game top bar, its middle `y` canvas pixels from the
    /// top: a green fill "LevelStatus" (returned, empty) on a white track "LevelStatusTrack",
    /// and the trophy "LevelStatusGoal" at its right end.
    static eng::Image& progressBar(eng::GameObject& canvas, float y = 250);
};
