// The list of the game's screens and games: each scene's name and index, the builder that lays
// it out, and each game's own declaration, from which the catalogue and the menu pages come.
#pragma once
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "kit/GameInfo.h"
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

    /// The screens around the games: main menu, level map, loading screen.
    static const std::vector<Entry>& screens();
    /// Every game, in the main menu's page order. A new game is one more line here (and the
    /// include of its GameInfo).
    static const std::vector<GameInfo>& games();
    /// Every scene of the screens and of `games`, by scene index.
    static std::vector<Entry> list(const std::vector<GameInfo>& games = GameScenes::games());
    /// Fills the catalogue and the main menu's pages from `games`. Throws std::invalid_argument
    /// when two games share an id, a scene or a name, a scene is a screen's, a game has no row
    /// or two rows of one operation or a row without levels, or a game the enumerations do
    /// not list has no name of its own.
    static void declare(const std::vector<GameInfo>& games = GameScenes::games());
    /// Applies the game's settings, declares `games` and registers every scene of list(games)
    /// with `engine`.
    static void registerAll(eng::Engine& engine, const std::vector<GameInfo>& games = GameScenes::games());
    static std::string firstScene();
    /// The scene names of list(), in its order.
    static std::vector<std::string> names();
};
