// A bubble-game level run in time: the clock and its time line, a bubble a second, stars by the
// seconds left when the goal is reached, the pay-out of the seconds left, the time-out, and a
// touch between reaching the goal and the clock's next step.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "flow/GameManager.h"
#include "games/bubble/BubbleFixture.h"
#include "games/bubble/BubbleGameManager.h"
#include "kit/CoinController.h"
#include "kit/ScoreController.h"
#include "model/GameLevel.h"
#include "storage/UserInfoService.h"

namespace {

using Op = EnumOperationType;

class BubbleRunTest : public BubbleFixture {
protected:
    /// Right after a step of the clock, puts `secondsLeft` on it and reaches the goal.
    void reachWith(int secondsLeft) {
        // Starting right after a step leaves almost a whole second, so the two frames used by the
        // touches cannot run into the next step and change `secondsLeft`.
        ASSERT_TRUE(nextTick());
        game->Stopwatch = secondsLeft;
        setNumbers(19, 20);
        touch(op(Op::Plus));
        touch(digit(1));
        ASSERT_EQ(text("SourceText"), "20");
    }
    bool runEnds() {
        // 300 frames give the pay-out or time-out five seconds to finish.
        return until([] { return GameManager::IsGameOver; }, 300);
    }
};

TEST_F(BubbleRunTest, TheClockShows299AfterTheFirstSecondAndTheTimeLineGrowsAStepASecond) {
    enter();
    EXPECT_EQ(text("textStopwatch"), "300");
    EXPECT_EQ(bubbles(), 0);
    ASSERT_TRUE(nextTick());
    EXPECT_EQ(text("textStopwatch"), "299");
    // The line is measured against 298 and not the 300 the clock starts from, so the first step
    // fills 1/298 and the second 2/298.
    EXPECT_NEAR(game->imgTimeLine->fillAmount(), 1.0f / 298, 1e-6);
    EXPECT_EQ(bubbles(), 1);
    ASSERT_TRUE(nextTick());
    EXPECT_EQ(text("textStopwatch"), "298");
    EXPECT_NEAR(game->imgTimeLine->fillAmount(), 2.0f / 298, 1e-6);
    EXPECT_EQ(bubbles(), 2);
}

TEST_F(BubbleRunTest, StarsComeFromTheSecondsLeftAndTheRestIsPaidOutAtTheNextStep) {
    struct Case {
        int left;
        int stars;
        const char* nextStep;
        int coins;
    };
    // Stars are fixed when the goal is reached: more than 200 seconds give three, 101 to 200 two,
    // 100 one. Coins come from the clock after its next step, halved and rounded down: 250 left
    // becomes 249, which pays 124 coins and 5 x 124 = 620 points.
    const Case cases[] = {
        {251, 3, "250", 125}, {250, 3, "249", 124}, {201, 3, "200", 100},
        {200, 2, "199", 99},  {101, 2, "100", 50},  {100, 1, "99", 49},
    };
    // Gold adds up over the cases from the 100 of the new user row, while each case plays a new
    // level so that its stored row is its own.
    int gold = 100, level = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        enter(++level);
        reachWith(c.left);
        EXPECT_EQ(game->starCount, c.stars);
        ASSERT_TRUE(nextTick());
        EXPECT_EQ(text("textStopwatch"), c.nextStep);
        EXPECT_TRUE(game->IsLock);
        ASSERT_TRUE(runEnds());
        EXPECT_EQ(CoinController::Coin, c.coins);
        EXPECT_EQ(ScoreController::Score, 5 * c.coins);
        EXPECT_EQ(text("ResultCoinText"), std::to_string(c.coins));
        auto row = storedRow(level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->StarCount, c.stars);
        EXPECT_EQ(row->BestScore, 5 * c.coins);
        gold += c.coins;
        EXPECT_EQ(UserInfoService().Get(0)->Gold, gold);
    }
}

// The step that would start the pay-out takes the clock from 1 to 0, and the time-out wins: no
// coins and no row, although the goal number was showing.
TEST_F(BubbleRunTest, AGoalReachedInTheLastSecondEndsAsATimeOut) {
    enter(2);
    reachWith(1);
    ASSERT_TRUE(runEnds());
    EXPECT_EQ(text("textStopwatch"), "0");
    EXPECT_EQ(CoinController::Coin, 0);
    EXPECT_EQ(storedRow(2), nullptr) << "no stars, nothing stored";
    EXPECT_NE(find("AgainButton"), nullptr);
    EXPECT_EQ(find("NewGameButton"), nullptr);
}

TEST_F(BubbleRunTest, ATouchBeforeTheNextStepMovesAwayAndTheRunGoesOnWithStarsFixedAgain) {
    enter(4);
    reachWith(280);
    EXPECT_EQ(game->starCount, 3);
    touch(op(Op::Plus));
    touch(digit(1));
    EXPECT_EQ(text("SourceText"), "21");
    // At this step the number is 21 and no longer the goal, so the run is not locked and the clock
    // goes on.
    ASSERT_TRUE(nextTick());
    EXPECT_FALSE(game->IsLock);
    wait(1.5f);
    EXPECT_FALSE(GameManager::IsGameOver);

    // The wait ended about half a second into a step, so both touches land before the next one. 21
    // - 1 = 20 is reached with 150 left, worth two stars, and the step to 149 pays 74 coins.
    game->Stopwatch = 150;
    touch(op(Op::Minus));
    touch(digit(1));
    EXPECT_EQ(game->starCount, 2);
    ASSERT_TRUE(runEnds());
    EXPECT_EQ(storedRow(4)->StarCount, 2);
    EXPECT_EQ(CoinController::Coin, 149 / 2);
}

TEST_F(BubbleRunTest, WhenTheTimeIsUpTheRunEndsWithoutStars) {
    enter();
    ASSERT_TRUE(nextTick());
    // From 2 the next step shows 1 and the run is still on; the one after it reaches 0 and ends
    // it.
    game->Stopwatch = 2;
    ASSERT_TRUE(nextTick());
    EXPECT_FALSE(GameManager::IsGameOver);
    ASSERT_TRUE(runEnds());
    EXPECT_EQ(text("textStopwatch"), "0");
    EXPECT_EQ(text("ResultScoreText"), "0");
    EXPECT_EQ(storedRow(1), nullptr);
}

} // namespace
