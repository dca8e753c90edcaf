#include "app/GameScenes.h"

#include "engine/Engine.h"
#include "flow/LoadingLayout.h"
#include "games/war/WarGameLayout.h"
#include "kit/DefaultSettings.h"
#include "levelmap/LevelLayout.h"
#include "mainmenu/MainMenuLayout.h"
#include "model/EnumSceneManager.h"

namespace {
void add(eng::Engine& engine, EnumSceneManager id, eng::SceneManager::Builder builder) {
    engine.scenes().registerScene(toString(id), static_cast<int>(id), std::move(builder));
}
} // namespace

void GameScenes::registerAll(eng::Engine& engine) {
    DefaultSettings::ApplySettings(engine);
    add(engine, EnumSceneManager::MainMenu, MainMenuLayout::build);
    add(engine, EnumSceneManager::Level, LevelLayout::build);
    add(engine, EnumSceneManager::WarGame, WarGameLayout::build);
    add(engine, EnumSceneManager::Loading, LoadingLayout::build);
}

std::string GameScenes::firstScene() { return toString(EnumSceneManager::MainMenu); }
