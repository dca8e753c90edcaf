// The scene list: one line per screen.
#include "app/GameScenes.h"

#include "engine/Engine.h"
#include "flow/LoadingLayout.h"
#include "games/bigorsmall/BigOrSmallLayout.h"
#include "games/bubble/BubbleGameLayout.h"
#include "games/collect/CollectGameLayout.h"
#include "games/countmatch/CountMatchLayout.h"
#include "games/englishnumbers/EnglishNumbersLayout.h"
#include "games/puzzle/PuzzleGameLayout.h"
#include "games/war/WarGameLayout.h"
#include "games/yesno/YesNoGameLayout.h"
#include "kit/DefaultSettings.h"
#include "kit/GameLanguage.h"
#include "levelmap/LevelLayout.h"
#include "mainmenu/MainMenuLayout.h"

const std::vector<GameScenes::Entry>& GameScenes::list() {
    static const std::vector<Entry> scenes{
        {EnumSceneManager::MainMenu, MainMenuLayout::build},
        {EnumSceneManager::Level, LevelLayout::build},
        {EnumSceneManager::WarGame, WarGameLayout::build},
        {EnumSceneManager::Bubble, BubbleGameLayout::build},
        {EnumSceneManager::MatchCountGame, CountMatchLayout::build},
        {EnumSceneManager::EnglishNumbers, EnglishNumbersLayout::build},
        {EnumSceneManager::Collect, CollectGameLayout::build},
        {EnumSceneManager::PuzzleGame, PuzzleGameLayout::build},
        {EnumSceneManager::YesNo, YesNoGameLayout::build},
        {EnumSceneManager::BigOrSmallGame, BigOrSmallLayout::build},
        {EnumSceneManager::Loading, LoadingLayout::build},
    };
    return scenes;
}

void GameScenes::registerAll(eng::Engine& engine) {
    DefaultSettings::ApplySettings(engine);
    GameLanguage::startUp(engine.prefs());
    for (const Entry& e : list()) engine.scenes().registerScene(toString(e.scene), static_cast<int>(e.scene), e.build);
}

std::string GameScenes::firstScene() { return toString(EnumSceneManager::MainMenu); }

std::vector<std::string> GameScenes::names() {
    std::vector<std::string> out;
    for (const Entry& e : list()) out.push_back(toString(e.scene));
    return out;
}
