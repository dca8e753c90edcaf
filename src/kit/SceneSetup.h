// What every scene starts with: its camera and the shared settings object.
#pragma once

#include "engine/Math.h"
#include "kit/Palette.h"

namespace eng {
class GameObject;
class Scene;
} // namespace eng

class SceneSetup {
public:
    /// "Main Camera" tagged MainCamera; orthographic, `halfHeight` world units up and down.
    static eng::GameObject& camera(eng::Scene& scene, eng::Color background = Palette::Sky, float halfHeight = 9.6f);
    /// The object with DefaultSettings (click sound, mixer and its two groups).
    static eng::GameObject& settings(eng::Scene& scene);
};
