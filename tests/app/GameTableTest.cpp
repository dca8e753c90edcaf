// The games as the app declares them: the stored ids of the shipped games stay what saved
// results and analytics events were written with, and a declaration that would mix one game's
// results, scene or name with another's is refused before it changes anything.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/GameScenes.h"
#include "games/tiny/TinyGameInfo.h"
#include "model/GameCatalog.h"
#include "storage/GameTypeService.h"

namespace {

using G = EnumGameType;
using O = EnumOperationType;
using S = EnumSceneManager;

TEST(GameTableTest, TheShippedGamesKeepTheirStoredIdsScenesAndLevels) {
    const struct {
        G game;
        O op;
        S scene;
        int levels;
    } shipped[] = {
        {G::WarGame, O::Plus, S::WarGame, 100},       {G::WarGame, O::Minus, S::WarGame, 100},
        {G::WarGame, O::Multiply, S::WarGame, 100},   {G::WarGame, O::DividedBy, S::WarGame, 100},
        {G::WarGame, O::Mixed, S::WarGame, 100},      {G::EnglishNumberGame, O::None, S::EnglishNumbers, 20},
        {G::BubbleGame, O::None, S::Bubble, 100},     {G::CollectGame, O::None, S::Collect, 100},
        {G::YesNoGame, O::Plus, S::YesNo, 100},       {G::YesNoGame, O::Minus, S::YesNo, 100},
        {G::YesNoGame, O::Multiply, S::YesNo, 100},   {G::YesNoGame, O::DividedBy, S::YesNo, 100},
        {G::YesNoGame, O::Mixed, S::YesNo, 100},      {G::MatchCountGame, O::None, S::MatchCountGame, 50},
        {G::PuzzleGame, O::None, S::PuzzleGame, 50},  {G::BigOrSmallGame, O::None, S::BigOrSmallGame, 50},
    };
    const auto rows = GameTypeService().List();
    for (const auto& s : shipped) {
        int found = 0;
        for (const auto& r : rows)
            if (r->GameTypeId == s.game && r->OperationTypeId == s.op) {
                ++found;
                EXPECT_EQ(r->SceneId, s.scene) << toString(s.game) << " " << toString(s.op);
                EXPECT_EQ(r->LevelMaxCount, s.levels) << toString(s.game) << " " << toString(s.op);
            }
        EXPECT_EQ(found, 1) << toString(s.game) << " " << toString(s.op);
    }
    // The first row of an operation is the war game's, of none the listening game's.
    EXPECT_EQ(GameTypeService().Get(1)->GameTypeId, G::WarGame);
    EXPECT_EQ(GameTypeService().Get(0)->GameTypeId, G::EnglishNumberGame);
}

TEST(GameTableTest, ADeclarationThatWouldMixGamesIsRefusedAndChangesNothing) {
    const auto games = [](auto change) {
        std::vector<GameInfo> list = GameScenes::games();
        GameInfo tiny = TinyGameInfo::info();
        change(tiny);
        list.push_back(tiny);
        return list;
    };
    const struct {
        const char* what;
        std::vector<GameInfo> games;
    } cases[] = {
        {"no id", games([](GameInfo& g) { g.id = G::None; })},
        {"the bubble game's id", games([](GameInfo& g) { g.id = G::BubbleGame; })},
        {"the bubble game's scene", games([](GameInfo& g) { g.scene = S::Bubble; })},
        {"the loading screen's scene", games([](GameInfo& g) { g.scene = S::Loading; })},
        {"no name of its own", games([](GameInfo& g) { g.name = ""; })},
        {"a scene's name", games([](GameInfo& g) { g.name = "Level"; })},
        {"a game kind's name", games([](GameInfo& g) { g.name = "BubbleGame"; })},
        {"no row", games([](GameInfo& g) { g.rows.clear(); })},
        {"two rows of one operation", games([](GameInfo& g) { g.rows.push_back(g.rows.front()); })},
        {"a row without levels", games([](GameInfo& g) { g.rows.front().levels = 0; })},
    };
    const std::vector<GameType> before = GameCatalog::rows();
    for (const auto& c : cases) {
        EXPECT_THROW(GameScenes::declare(c.games), std::invalid_argument) << c.what;
        EXPECT_EQ(GameCatalog::rows(), before) << c.what << ": the app's catalogue stays";
    }
    std::vector<GameInfo> twoNew = games([](GameInfo&) {});
    GameInfo other = TinyGameInfo::info();
    other.id = EnumGameType{10};
    other.scene = EnumSceneManager{12};
    twoNew.push_back(other);
    EXPECT_THROW(GameScenes::declare(twoNew), std::invalid_argument) << "two new games of one name";
    GameScenes::declare(games([](GameInfo&) {}));
    EXPECT_EQ(GameCatalog::rows().size(), before.size() + 1);
    GameScenes::declare();
}

} // namespace
