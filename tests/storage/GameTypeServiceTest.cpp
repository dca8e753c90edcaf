// The game catalogue: its 16 rows in order, fresh records on every call, lookup by operation.
#include <gtest/gtest.h>

#include "storage/GameTypeService.h"

namespace {

using G = EnumGameType;
using O = EnumOperationType;
using S = EnumSceneManager;

GameType make(const char* name, G game, O op, S scene, int levels) {
    GameType t;
    t.Name = name;
    t.GameTypeId = game;
    t.OperationTypeId = op;
    t.SceneId = scene;
    t.LevelMaxCount = levels;
    return t;
}

const std::vector<GameType>& catalogue() {
    static const std::vector<GameType> rows = {
        make("Çıkarma", G::WarGame, O::Minus, S::WarGame, 100),
        make("Çaarpma", G::WarGame, O::Multiply, S::WarGame, 100),
        make("Bölme", G::WarGame, O::DividedBy, S::WarGame, 100),
        make("Toplama", G::WarGame, O::Plus, S::WarGame, 100),
        make("Karışık İşlemler", G::WarGame, O::Mixed, S::WarGame, 100),
        make("İngilizce Numaraları Öğrenme", G::EnglishNumberGame, O::None, S::EnglishNumbers, 20),
        make("Baloncuk oyunu", G::BubbleGame, O::None, S::Bubble, 100),
        make("Eşya Toplama Oyunu", G::CollectGame, O::None, S::Collect, 100),
        make("Toplama", G::YesNoGame, O::Plus, S::YesNo, 100),
        make("Çıkarma", G::YesNoGame, O::Minus, S::YesNo, 100),
        make("Çaarpma", G::YesNoGame, O::Multiply, S::YesNo, 100),
        make("Bölme", G::YesNoGame, O::DividedBy, S::YesNo, 100),
        make("Karışık İşlemler", G::YesNoGame, O::Mixed, S::YesNo, 100),
        make(" Obje sayısını bulma", G::MatchCountGame, O::None, S::MatchCountGame, 50),
        make("Bulmaca", G::PuzzleGame, O::None, S::PuzzleGame, 50),
        make("Kaldiraç", G::BigOrSmallGame, O::None, S::BigOrSmallGame, 50),
    };
    return rows;
}

TEST(GameTypeServiceTest, ListsTheSixteenRowsInOrder) {
    auto rows = GameTypeService().List(GameType{});
    ASSERT_EQ(rows.size(), catalogue().size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(*rows[i], catalogue()[i]) << "row " << i + 1;
}

TEST(GameTypeServiceTest, EveryListIsMadeOfNewRecords) {
    GameTypeService service;
    auto first = service.List(GameType{});
    auto second = service.List(GameType{});
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NE(first[i].get(), second[i].get());
        EXPECT_EQ(*first[i], *second[i]);
    }
    // An operation button changes the chosen record in memory only.
    first[3]->OperationTypeId = O::Equation;
    first[3]->Name = "changed";
    EXPECT_EQ(*second[3], catalogue()[3]);
    EXPECT_EQ(*service.List(GameType{})[3], catalogue()[3]);
}

TEST(GameTypeServiceTest, GetFindsTheFirstRowOfAnOperation) {
    GameTypeService service;
    struct Case {
        int id;
        int row;  // 1-based catalogue row, 0 for none
    };
    for (const Case c : {Case{1, 4}, Case{0, 6}, Case{2, 1}, Case{5, 5}, Case{6, 0}, Case{8, 0}, Case{-1, 0}}) {
        auto found = service.Get(c.id);
        if (c.row == 0) {
            EXPECT_EQ(found, nullptr) << c.id;
        } else {
            ASSERT_NE(found, nullptr) << c.id;
            EXPECT_EQ(*found, catalogue()[static_cast<std::size_t>(c.row - 1)]) << c.id;
        }
    }
}

} // namespace
