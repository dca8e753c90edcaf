// The list of the game's screens: each scene's name and index, and the builder that lays it out.
#pragma once
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "model/EnumSceneManager.h"

namespace eng {
class Engine;
}

class GameScenes {
public:
    struct Entry {
        EnumSceneManager scene;
        eng::SceneManager::Builder build;
    };

    /// Every built screen, registered under its EnumSceneManager name and index. A new game
    /// is one more entry (and the include of its layout).
    static const std::vector<Entry>& list();
    /// Applies the game's settings, then registers every scene of list() with `engine`.
    static void registerAll(eng::Engine& engine);
    static std::string firstScene();
    /// The scene names of list(), in its order.
    static std::vector<std::string> names();
};
