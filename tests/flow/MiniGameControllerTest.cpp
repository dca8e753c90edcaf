// The shared start and end of a mini-game's level run, handed to the real in-game controller of a
// stand-in game: what reaches the result and the stored rows, once, and a run opened without a game.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "flow/GameManager.h"
#include "flow/MiniGameController.h"
#include "storage/GameLevelService.h"
#include "storage/GameTypeService.h"
#include "storage/UserInfoService.h"
#include "support/GameFixture.h"
#include "support/StandInGame.h"

namespace {
class RunStub : public MiniGameController {
public:
    using MiniGameController::beginRun;
    using MiniGameController::endRun;
    using MiniGameController::findGameOver;
    using MiniGameController::writeCounters;
};

class MiniGameControllerTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        registerStandInGame(*engine, "YesNo", 6);
        GameManager().StartGame(); // the user row with 100 gold
        for (auto& t : GameTypeService().List())
            if (t->GameTypeId == EnumGameType::YesNoGame && t->OperationTypeId == EnumOperationType::Plus)
                GameManager::ThisGameType = t;
        GameLevel level;
        level.GameTypeId = EnumGameType::YesNoGame;
        level.OperationTypeId = EnumOperationType::Plus;
        level.Level = 4;
        GameManager::GameLevel = std::make_shared<GameLevel>(level);
        load("YesNo");
        run = &find("StandInController")->addComponent<RunStub>();
        run->GameOverobj = find("GameController");
        run->findGameOver();
    }
    /// Coins and score earned in the run so far.
    void earn(int coins, int score) {
        run->coinManager()->SetMemory(coins);
        run->scoreManager()->SetMemory(score);
    }
    std::vector<std::shared_ptr<GameLevel>> rows() const { return GameLevelService().List(*GameManager::GameLevel); }
    std::string label(const char* name) const { return find(name)->getComponent<eng::Label>()->text; }
    RunStub* run = nullptr;
};

TEST_F(MiniGameControllerTest, TheEndOfARunHandsOverItsStarsScoreAndCoinsOnce) {
    earn(7, 300);
    run->endRun(true, 2);
    ASSERT_TRUE(GameManager::IsGameOver);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->StarCount, 2);
    EXPECT_EQ(rows()[0]->BestScore, 300);
    EXPECT_EQ(UserInfoService().Get(0)->Gold, 107);
    EXPECT_EQ(UserInfoService().Get(0)->TotalScore, 300);

    // A second end in the same run (a hit and a touch in one step), finished or not.
    run->endRun(true, 3);
    run->GameOverNotFinish(true, 3);
    EXPECT_EQ(rows()[0]->StarCount, 2);
    EXPECT_EQ(UserInfoService().Get(0)->Gold, 107);
}

TEST_F(MiniGameControllerTest, WithoutAnInGameControllerTheEndIsLoggedAndTheRunGoesOn) {
    run->GameOverobj = nullptr;
    run->findGameOver();
    eng::LogCapture log;
    run->endRun(true, 3);
    EXPECT_TRUE(log.contains("no IGameOver on GameOverobj")) << "a wiring fault is loud";
    EXPECT_FALSE(GameManager::IsGameOver);
    EXPECT_TRUE(rows().empty());
}

TEST_F(MiniGameControllerTest, ARunBeginsAtZeroInRunningTimeAndWithoutAChosenGameGoesToTheMainMenu) {
    earn(5, 100);
    run->writeCounters();
    engine->time().setTimeScale(0);
    GameManager::IsGameOver = true;
    EXPECT_TRUE(run->beginRun());
    EXPECT_EQ(label("CoinText"), "0");
    EXPECT_EQ(label("ScoreText"), "0");
    EXPECT_EQ(engine->time().timeScale(), 1);
    EXPECT_FALSE(GameManager::IsGameOver);

    GameManager::ThisGameType.reset();
    EXPECT_FALSE(run->beginRun());
    frames(2);
    EXPECT_EQ(activeScene(), "MainMenu");
}

} // namespace
