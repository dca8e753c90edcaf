// The game catalogue as a repository: the declared rows with the games in the order of their
// ids, fresh records on every call, lookup by operation.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "model/GameCatalog.h"
#include "storage/GameTypeService.h"

namespace {

using G = EnumGameType;
using O = EnumOperationType;
using S = EnumSceneManager;

GameType row(const char* name, G game, O op, S scene, int levels) {
    return {.Name = name, .GameTypeId = game, .OperationTypeId = op, .SceneId = scene, .LevelMaxCount = levels};
}

const GameType kRoadMinus = row("Çıkarma", G::YesNoGame, O::Minus, S::YesNo, 100);
const GameType kRoadPlus = row("Toplama", G::YesNoGame, O::Plus, S::YesNo, 100);
const GameType kListening = row("Dinle", G::EnglishNumberGame, O::None, S::EnglishNumbers, 20);

// Two games declared against the order of their ids, the first with its rows out of
// operation order.
class GameTypeServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameCatalog::declare({{.id = G::YesNoGame, .scene = S::YesNo, .name = "", .rows = {kRoadMinus, kRoadPlus}},
                              {.id = G::EnglishNumberGame, .scene = S::EnglishNumbers, .name = "", .rows = {kListening}}});
    }
    void TearDown() override { GameCatalog::declare(saved); }

    const std::vector<GameCatalog::Game> saved = GameCatalog::games();
};

TEST_F(GameTypeServiceTest, ListsTheGamesByIdEachWithItsRowsInItsOwnOrder) {
    auto rows = GameTypeService().List(GameType{});
    const std::vector<GameType> expected{kListening, kRoadMinus, kRoadPlus};
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(*rows[i], expected[i]) << "row " << i + 1;
}

TEST_F(GameTypeServiceTest, EveryListIsMadeOfNewRecords) {
    GameTypeService service;
    auto first = service.List(GameType{});
    auto second = service.List(GameType{});
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NE(first[i].get(), second[i].get());
        EXPECT_EQ(*first[i], *second[i]);
    }
    // An operation button changes the chosen record in memory only.
    first[1]->OperationTypeId = O::Equation;
    first[1]->Name = "changed";
    EXPECT_EQ(*second[1], kRoadMinus);
    EXPECT_EQ(*service.List(GameType{})[1], kRoadMinus);
}

TEST_F(GameTypeServiceTest, GetFindsTheFirstRowOfAnOperation) {
    GameTypeService service;
    struct Case {
        int id;
        const GameType* row; // nullptr for none
    };
    for (const Case c : {Case{0, &kListening}, Case{1, &kRoadPlus}, Case{2, &kRoadMinus}, Case{3, nullptr},
                         Case{-1, nullptr}}) {
        auto found = service.Get(c.id);
        if (!c.row) {
            EXPECT_EQ(found, nullptr) << c.id;
        } else {
            ASSERT_NE(found, nullptr) << c.id;
            EXPECT_EQ(*found, *c.row) << c.id;
        }
    }
}

} // namespace
