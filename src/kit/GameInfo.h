// What a game declares of itself in its folder: its stored ids, its catalogue rows, its page on
// the main menu and the builder of its scene. The app lists each game's GameInfo once and
// fills the catalogue and the menu pages from that list at start.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/SceneManager.h"
#include "kit/MenuCatalog.h"
#include "model/EnumGameType.h"
#include "model/EnumOperationType.h"
#include "model/EnumSceneManager.h"
#include "model/GameCatalog.h"

struct GameInfo {
    /// One playable operation of the game.
    struct Row {
        /// Display name of the catalogue row (no screen shows it).
        std::string name;
        EnumOperationType operation = EnumOperationType::None;
        std::int32_t levels = 0;
    };

    /// The game's page on the main menu; its cards are its rows, in operation order.
    struct Page {
        std::string title;
        /// Resource path of the card's picture.
        std::string picture;
        eng::Color tint;
        eng::Color accent;
    };

    /// Stored in every result row and named in analytics events: never change it once shipped.
    EnumGameType id = EnumGameType::None;
    /// The scene's index in the engine's list.
    EnumSceneManager scene = EnumSceneManager::MainMenu;
    /// The name the game kind and its scene go by when the enumerations have none for them
    /// (a game added after them); "" for the games they list.
    std::string name{};
    /// Its catalogue rows, in the order the catalogue lists them.
    std::vector<Row> rows;
    Page page;
    eng::SceneManager::Builder build;

    /// Its entry of the catalogue: one GameType per row.
    GameCatalog::Game catalogue() const;
    /// Its main-menu page.
    MenuPage menuPage() const;
};
