// Stored numbers at the ends of their type, as a damaged or hand-edited file may hold them: the
// menus start, level numbers stay in the catalogue's range and sums stop at the type's bounds.
#include <gtest/gtest.h>

#include <climits>

#include "engine/Engine.h"
#include "engine/ads/AdsProvider.h"
#include "flow/GameManager.h"
#include "kit/CoinController.h"
#include "kit/ScoreController.h"
#include "levelmap/LevelController.h"
#include "storage/UserInfoService.h"
#include "support/MenuFixture.h"

namespace {

// Puts INT_MAX and INT_MIN into the stored rows and runs the menus, the rewarded video and the
// coin and score controllers over them. Signed overflow is undefined in C++, so the sums have to
// stop at the bounds, both in the store and in the static counters in memory.
class ExtremeStoredValuesTest : public MenuFixture {};

TEST_F(ExtremeStoredValuesTest, AHugeStoredLevelOpensTheMenusAtTheCataloguesEnd) {
    storeLevels(EnumGameType::WarGame, EnumOperationType::Plus, {3, INT_MAX});
    storeLevels(EnumGameType::WarGame, EnumOperationType::Minus, {INT_MIN, 2});
    load("MainMenu");
    EXPECT_EQ(text("Card_WarGame_Plus/LevelBadge/LevelCaption"), "Hepsi tamam!") << "taken as the last level";
    EXPECT_EQ(text("Card_WarGame_Minus/LevelBadge/GameLevel"), "3");

    choose(EnumSceneManager::WarGame, EnumOperationType::Plus);
    load("Level");
    auto* map = find("LevelController")->getComponent<LevelController>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->CurrentLevel, 101);
}

TEST_F(ExtremeStoredValuesTest, GoldAndScoreStopAtTheirBounds) {
    // The video's 50 would pass the bound by 40, so the stored gold has to end exactly at INT_MAX.
    setGold(INT_MAX - 10);
    load("MainMenu");
    tap("WatchVideoButton");
    wait(0.6f);
    ASSERT_TRUE(engine->ads().isShowing());
    engine->ads().finishCurrent(eng::ShowResult::Finished);
    frames(2);
    EXPECT_EQ(storedGold(), INT_MAX);

    CoinController coins;
    EXPECT_TRUE(coins.SetDB(25));
    EXPECT_EQ(storedGold(), INT_MAX);
    setGold(INT_MIN + 10);
    EXPECT_TRUE(coins.SetDB(-25));
    EXPECT_EQ(storedGold(), INT_MIN);

    ScoreController scores;
    auto user = UserInfoService().Get(0);
    user->TotalScore = INT_MAX - 1;
    UserInfoService().Update(*user);
    EXPECT_TRUE(scores.SetDB(500));
    EXPECT_EQ(UserInfoService().Get(0)->TotalScore, INT_MAX);

    CoinController::Coin = INT_MAX;
    coins.SetMemory(5);
    EXPECT_EQ(CoinController::Coin, INT_MAX);
    ScoreController::Score = INT_MAX;
    scores.SetMemory(100);
    EXPECT_EQ(ScoreController::Score, INT_MAX);
}

} // namespace
