// The scene list: the screens, and one line per game.
#include "app/GameScenes.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/Engine.h"
#include "flow/LoadingLayout.h"
#include "games/bigorsmall/BigOrSmallGameInfo.h"
#include "games/bubble/BubbleGameInfo.h"
#include "games/collect/CollectGameInfo.h"
#include "games/countmatch/CountMatchGameInfo.h"
#include "games/englishnumbers/EnglishNumbersGameInfo.h"
#include "games/puzzle/PuzzleGameInfo.h"
#include "games/war/WarGameInfo.h"
#include "games/yesno/YesNoGameInfo.h"
#include "kit/DefaultSettings.h"
#include "kit/GameLanguage.h"
#include "kit/MenuCatalog.h"
#include "levelmap/LevelLayout.h"
#include "mainmenu/MainMenuLayout.h"
#include "model/GameCatalog.h"

namespace {
template <class E>
bool listed(E value) {
    for (const auto& e : enumNames(value).entries())
        if (e.value == value) return true;
    return false;
}

void check(const std::vector<GameInfo>& games) {
    const auto fail = [](const GameInfo& g, const std::string& what) {
        throw std::invalid_argument("game " + std::to_string(static_cast<int>(g.id)) + " (" + g.page.title +
                                    "): " + what);
    };
    std::set<EnumSceneManager> scenes;
    for (const GameScenes::Entry& s : GameScenes::screens()) scenes.insert(s.scene);
    std::set<EnumGameType> ids;
    std::set<std::string> names;
    for (const GameInfo& g : games) {
        if (g.id == EnumGameType::None || !ids.insert(g.id).second) fail(g, "its id is none or another game's");
        if (!scenes.insert(g.scene).second) fail(g, "its scene is another game's or a screen's");
        if (!listed(g.id) || !listed(g.scene)) {
            // Its name becomes its scene's name and its analytics events' word.
            if (g.name.empty()) fail(g, "a game the enumerations do not list needs a name");
            if (parseEnum<EnumGameType>(g.name) || parseEnum<EnumSceneManager>(g.name) || !names.insert(g.name).second)
                fail(g, "its name " + g.name + " is taken");
        }
        if (g.rows.empty()) fail(g, "it has no catalogue row");
        std::set<EnumOperationType> operations;
        for (const GameInfo::Row& r : g.rows) {
            if (!operations.insert(r.operation).second) fail(g, "two rows of " + toString(r.operation));
            if (r.levels < 1) fail(g, "row " + toString(r.operation) + " has no levels");
        }
    }
}
} // namespace

const std::vector<GameScenes::Entry>& GameScenes::screens() {
    static const std::vector<Entry> list{
        {EnumSceneManager::MainMenu, MainMenuLayout::build},
        {EnumSceneManager::Level, LevelLayout::build},
        {EnumSceneManager::Loading, LoadingLayout::build},
    };
    return list;
}

const std::vector<GameInfo>& GameScenes::games() {
    static const std::vector<GameInfo> list{
        WarGameInfo::info(),
        YesNoGameInfo::info(),
        BubbleGameInfo::info(),
        EnglishNumbersGameInfo::info(),
        CollectGameInfo::info(),
        CountMatchGameInfo::info(),
        PuzzleGameInfo::info(),
        BigOrSmallGameInfo::info(),
    };
    return list;
}

std::vector<GameScenes::Entry> GameScenes::list(const std::vector<GameInfo>& games) {
    std::vector<Entry> out = screens();
    for (const GameInfo& g : games) out.push_back({g.scene, g.build});
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.scene < b.scene; });
    return out;
}

void GameScenes::declare(const std::vector<GameInfo>& games) {
    check(games);
    std::vector<GameCatalog::Game> catalogue;
    std::vector<MenuPage> pages;
    for (const GameInfo& g : games) {
        catalogue.push_back(g.catalogue());
        pages.push_back(g.menuPage());
    }
    GameCatalog::declare(std::move(catalogue));
    MenuCatalog::declare(std::move(pages));
}

void GameScenes::registerAll(eng::Engine& engine, const std::vector<GameInfo>& games) {
    DefaultSettings::ApplySettings(engine);
    GameLanguage::startUp(engine.prefs());
    declare(games);
    for (const Entry& e : list(games))
        engine.scenes().registerScene(toString(e.scene), static_cast<int>(e.scene), e.build);
}

std::string GameScenes::firstScene() { return toString(EnumSceneManager::MainMenu); }

std::vector<std::string> GameScenes::names() {
    // Also before the catalogue is declared, which names the scenes of games added later.
    std::vector<std::string> out;
    for (const Entry& e : list()) {
        std::string name = toString(e.scene);
        for (const GameInfo& g : games())
            if (g.scene == e.scene && !listed(e.scene)) name = g.name;
        out.push_back(name);
    }
    return out;
}
