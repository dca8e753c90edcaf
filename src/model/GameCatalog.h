// The game catalogue as the app declares it at start, from each game's own declaration: the
// rows every game offers and the names a game the enumerations do not list goes by. Plain
// data, so the catalogue service and the menus read it without knowing the games.
#pragma once
#include <string>
#include <vector>

#include "model/EnumGameType.h"
#include "model/EnumSceneManager.h"
#include "model/GameType.h"

class GameCatalog {
public:
    struct Game {
        EnumGameType id = EnumGameType::None;
        EnumSceneManager scene = EnumSceneManager::MainMenu;
        /// The name its game kind and its scene go by when the enumerations have none for
        /// them; "" for the games they list.
        std::string name;
        /// Its rows, in its own order.
        std::vector<GameType> rows;
    };

    /// Replaces the declared games (in their page order).
    static void declare(std::vector<Game> games);
    static const std::vector<Game>& games();
    /// Every game's rows, the games in the order of their ids, each game's rows in its order.
    static std::vector<GameType> rows();
    /// The declared name of a game kind or scene the enumerations do not list, or "".
    static std::string nameOf(EnumGameType id);
    static std::string nameOf(EnumSceneManager scene);
};
