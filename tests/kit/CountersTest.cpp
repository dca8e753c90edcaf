// Coin and score counters: count-up of the label, stored totals, in-memory values.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "kit/CoinController.h"
#include "kit/ScoreController.h"
#include "storage/GameTypeService.h"
#include "storage/UserInfoService.h"
#include "support/GameFixture.h"
#include "support/StandInGame.h"

namespace {
class CountersTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        GameManager().StartGame();
        // The in-game controller leaves a scene without a chosen game and level.
        GameManager::ThisGameType = GameTypeService().List().front();
        GameManager::GameLevel = std::make_shared<GameLevel>();
        registerStandInGame(*engine, "YesNo", 6);
        load("YesNo");
        coins = find("StandInController")->getComponent<CoinController>();
        scores = find("StandInController")->getComponent<ScoreController>();
        label = coins->CoinText;
    }
    CoinController* coins = nullptr;
    ScoreController* scores = nullptr;
    eng::Label* label = nullptr;
};

TEST_F(CountersTest, CountUpClimbsOneCoinPerStepFromTheShownNumber) {
    coins->WriteTexts(120);
    coins->CoinEffect(50);
    // Two frames give one step, 120 to 121. The next 60 frames are more than the 49 steps left, so
    // the label has stopped at 120 + 50 = 170.
    frames(2);
    EXPECT_EQ(label->text, "121");
    frames(60);
    EXPECT_EQ(label->text, "170");
}

TEST_F(CountersTest, CountUpOfZeroOrLessDoesNothing) {
    for (int amount : {0, -5}) {
        coins->WriteTexts(120);
        coins->CoinEffect(amount);
        frames(10);
        EXPECT_EQ(label->text, "120") << amount;
    }
}

TEST_F(CountersTest, SpendingLowersTheStoredGoldAndThePlayStateCopy) {
    auto row = UserInfoService().Get(0);
    row->Gold = 120;
    UserInfoService().Update(*row);
    // SetDB takes a signed change, not a new total: 120 - 50 leaves 70, both in the stored row and
    // in GameManager::UserInfo.
    EXPECT_TRUE(coins->SetDB(-50));
    EXPECT_EQ(UserInfoService().Get(0)->Gold, 70);
    EXPECT_EQ(GameManager::UserInfo->Gold, 70);
    EXPECT_TRUE(scores->SetDB(30));
    EXPECT_EQ(GameManager::UserInfo->TotalScore, 30);
}

TEST_F(CountersTest, MemoryAddsAndLabelsShowSignedDecimals) {
    coins->SetMemory(5);
    coins->SetMemory(5);
    coins->SetMemory(0);
    EXPECT_EQ(coins->GetMemory(), 10);
    coins->WriteTexts(-5);
    EXPECT_EQ(label->text, "-5");
    scores->WriteTexts(0);
    EXPECT_EQ(scores->ScoreText->text, "0");
    // The pointers taken in SetUp belong to the old scene, so the check below reads the static
    // counter instead.
    load("YesNo"); // a new scene's counters start from 0
    frames(1);
    EXPECT_EQ(CoinController::Coin, 0);
}
} // namespace
