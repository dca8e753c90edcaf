// Registers every screen of the game with the engine under its scene name and index.
#pragma once
#include <string>

namespace eng {
class Engine;
}

class GameScenes {
public:
    static void registerAll(eng::Engine& engine);
    static std::string firstScene();
};
