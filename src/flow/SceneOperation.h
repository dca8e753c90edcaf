// Switches screens: to a scene by its enumeration value, or a fresh load of the active one.
#pragma once
#include "model/EnumSceneManager.h"

namespace eng {
class Engine;
}

class SceneOperation {
public:
    /// Replaces every loaded scene by the scene named like `sceneManager` (next frame).
    static void GoScene(eng::Engine& engine, EnumSceneManager sceneManager);
    /// Replaces every loaded scene by a fresh load of the active scene (by its name).
    static void RealoadScene(eng::Engine& engine);
};
