// Buying a level: the gold it costs and the purchase reach the file together or not at all.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "storage/BoughtLevelService.h"
#include "storage/LevelPurchase.h"
#include "storage/RawDatabase.h"
#include "storage/TempDataDir.h"
#include "storage/UserInfoService.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

class LevelPurchaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        UserInfoService users;
        users.CreateDB();
        UserInfo user;
        user.Gold = 120;
        users.Create(user);
    }
    static GameType type(EnumOperationType op) {
        return {.Name = "", .GameTypeId = EnumGameType::WarGame, .OperationTypeId = op,
                .SceneId = EnumSceneManager::WarGame, .LevelMaxCount = 100};
    }
    Rows stored() { return RawDatabase(dir.database()).rows("SELECT Gold FROM UserInfo"); }
    Rows bought() {
        return RawDatabase(dir.database()).rows("SELECT OperationTypeId, GameTypeId, Level FROM BoughtLevel");
    }

    TempDataDir dir;
    eng::LogCapture log;
};

TEST_F(LevelPurchaseTest, APurchaseTakesTheGoldAndKeepsTheLevelOfItsOwnGameAndOperation) {
    EXPECT_EQ(LevelPurchase::Buy(type(EnumOperationType::Plus), 3, 100), 20);
    EXPECT_EQ(stored(), (Rows{{"20"}}));
    EXPECT_EQ(bought(), (Rows{{"1", "1", "3"}}));
    EXPECT_EQ(LevelPurchase::Buy(type(EnumOperationType::Plus), 3, 0), 20) << "a second entry pays nothing";
    EXPECT_EQ(bought().size(), 1u);
    EXPECT_EQ(LevelPurchase::Bought(type(EnumOperationType::Plus)), std::vector<int>{3});
    EXPECT_TRUE(LevelPurchase::Bought(type(EnumOperationType::Minus)).empty());
}

TEST_F(LevelPurchaseTest, NothingIsWrittenWhenTheGoldIsShortOrThePurchaseCannotBeKept) {
    EXPECT_EQ(LevelPurchase::Buy(type(EnumOperationType::Plus), 4, 150), std::nullopt) << "150 of 120";
    EXPECT_EQ(stored(), (Rows{{"120"}}));
    EXPECT_TRUE(bought().empty());

    // The level's row cannot go in: the gold taken just before it must come back.
    BoughtLevelService().CreateDB();
    RawDatabase(dir.database())
        .exec("CREATE TRIGGER Refuse BEFORE INSERT ON BoughtLevel BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_ANY_THROW(LevelPurchase::Buy(type(EnumOperationType::Plus), 2, 50));
    EXPECT_EQ(stored(), (Rows{{"120"}}));
    EXPECT_TRUE(bought().empty());
}

} // namespace
