// Level entry: the clamp, a stored row reused, a new record unsaved, the three events in order.
#include <gtest/gtest.h>

#include "engine/platform/Analytics.h"
#include "flow/GameManager.h"
#include "flow/LevelHelper.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"
#include "support/GameFixture.h"

namespace {
// Enters levels through LevelHelper::GoGame and checks the record left in GameManager::GameLevel,
// the events logged and the scene that opens. row finds the game type for a game and operation, or
// returns null if there is none. Its result has to be in ThisGameType before GoGame runs, because
// the game and operation of the level come from there.
std::shared_ptr<GameType> row(EnumGameType game, EnumOperationType op) {
    for (auto& t : GameTypeService().List())
        if (t->GameTypeId == game && t->OperationTypeId == op) return t;
    return nullptr;
}

class LevelEntryTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The table has to exist before a test stores or looks up a level.
        GameLevelService().CreateDB();
        GameManager::ThisGameType = row(EnumGameType::WarGame, EnumOperationType::Plus);
    }
};

TEST_F(LevelEntryTest, ClampsToTheLastLevelOfTheGame) {
    LevelHelper::GoGame(*engine, 120);
    ASSERT_TRUE(GameManager::GameLevel);
    EXPECT_EQ(GameManager::GameLevel->Level, 100);
}

TEST_F(LevelEntryTest, TakesTheStoredRowOrANewUnsavedRecord) {
    GameLevel stored;
    stored.GameTypeId = EnumGameType::WarGame;
    stored.OperationTypeId = EnumOperationType::Plus;
    stored.Level = 7;
    stored.StarCount = 2;
    stored.BestScore = 300;
    GameLevelService().Create(stored);
    // Level 8 is stored for Minus only. Entering level 8 with Plus must not pick up this row or
    // its 2 stars.
    GameLevel otherOperation = stored;
    otherOperation.OperationTypeId = EnumOperationType::Minus;
    otherOperation.Level = 8;
    GameLevelService().Create(otherOperation);

    LevelHelper::GoGame(*engine, 7);
    EXPECT_EQ(GameManager::GameLevel->Id, stored.Id);
    EXPECT_EQ(GameManager::GameLevel->StarCount, 2);
    EXPECT_EQ(GameManager::GameLevel->BestScore, 300);

    LevelHelper::GoGame(*engine, 8);
    // An Id of 0 marks a record that has no row in the database.
    EXPECT_EQ(GameManager::GameLevel->Id, 0);
    EXPECT_EQ(GameManager::GameLevel->Level, 8);
    EXPECT_EQ(GameManager::GameLevel->StarCount, 0);
    EXPECT_EQ(GameManager::GameLevel->OperationTypeId, EnumOperationType::Plus);
    EXPECT_EQ(GameLevelService().List(GameLevel{}).size(), 2u); // nothing written at entry
}

TEST_F(LevelEntryTest, LogsThreeEventsInOrderAndOpensTheLoadingScreen) {
    GameManager::ThisGameType = row(EnumGameType::EnglishNumberGame, EnumOperationType::None);
    LevelHelper::GoGame(*engine, 3);
    const auto& ev = engine->analytics().events();
    ASSERT_GE(ev.size(), 3u);
    // Only the last three events are compared, since others may have been logged before the entry.
    EXPECT_EQ(std::vector<std::string>(ev.end() - 3, ev.end()),
              (std::vector<std::string>{"OperationType_None", "GameType_EnglishNumberGame", "Level_3"}));
    frames(1);
    EXPECT_EQ(activeScene(), "Loading");
}
} // namespace
