// Whole war-game level runs: how they end, what they store, and what an answer does while
// paused or after the end.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/war/EnemyController.h"
#include "games/war/Player.h"
#include "games/war/WarFixture.h"
#include "games/war/WarGameController.h"
#include "kit/MathText.h"
#include "model/GameLevel.h"
#include "storage/UserInfoService.h"

namespace {
class WarGameRunTest : public WarFixture {
protected:
    std::string text(const char* name) const { return find(name)->getComponent<eng::Label>()->text; }
    float progress() const { return game->LevelStatus->fillAmount(); }
};

TEST_F(WarGameRunTest, FiveRightAnswersWithoutAHitWinThreeStarsAndStoreTheLevel) {
    enter(EnumOperationType::Plus, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(GameManager::IsGameOver) << "ended before answer " << i + 1;
        answer(true);
        // Each right answer fills a fifth of the bar, at once and before any shot lands, so the
        // fifth one fills it and ends the level.
        EXPECT_FLOAT_EQ(progress(), 0.2f * static_cast<float>(i + 1));
        settle();
    }
    EXPECT_TRUE(GameManager::IsGameOver);
    // Each right answer is worth 5 coins and 100 points, so five give 25 and 500.
    EXPECT_EQ(text("CoinText"), "25");
    EXPECT_EQ(text("ScoreText"), "500");
    auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->Level, 5);
    EXPECT_EQ(stored[0]->StarCount, 3);
    EXPECT_EQ(stored[0]->BestScore, 500);
    auto user = UserInfoService().Get(0);
    // The 100 gold the user starts with plus the 25 coins of this run.
    EXPECT_EQ(user->Gold, 125);
    EXPECT_EQ(user->TotalScore, 500);
    EXPECT_EQ(find("GameController")->getComponent<GameController>()->StarAnimationController->getInteger("star"), 3);
}

TEST_F(WarGameRunTest, AHitBeforeFiveRightAnswersLeavesTwoStars) {
    enter(EnumOperationType::Minus, 7);
    // Takes the first of five lives before any progress is made. The wrong answer costs a star but
    // no points, so the best score is still 500 at the end.
    wrongAndHit();
    EXPECT_EQ(player()->InstantHeal(), 4);
    for (int i = 0; i < 5; ++i) {
        answer(true);
        settle();
    }
    auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->StarCount, 2);
    EXPECT_EQ(stored[0]->BestScore, 500);
}

TEST_F(WarGameRunTest, FiveHitsLoseTheRunStoreNothingForTheLevelButAddTheCoinsAndScore) {
    enter(EnumOperationType::Plus, 3);
    // One right answer earns 5 coins and 100 points, which lets the checks after the loss tell
    // that they were added (100 + 5 gold) although no level row is stored.
    answer(true);
    settle();
    for (int i = 0; i < 4; ++i) wrongAndHit();
    EXPECT_FALSE(GameManager::IsGameOver);
    // The last hit is given without wrongAndHit(), so the wait can be on the end of the run itself
    // rather than on the health of a hero who is about to vanish.
    answer(false);
    ASSERT_TRUE(until([] { return GameManager::IsGameOver; })) << "the fifth hit did not end the run";
    frames(1);
    EXPECT_EQ(player(), nullptr) << "the hero is gone";
    EXPECT_TRUE(rows().empty());
    auto user = UserInfoService().Get(0);
    EXPECT_EQ(user->Gold, 105);
    EXPECT_EQ(user->TotalScore, 100);

    // The run is over: no answer is taken and no question follows.
    const std::string question = game->questionDto.Question;
    const int enemiesBefore = enemies->EnemyCount();
    // Called directly, because answer() would first step frames until the answer moment is over.
    // The old question is still in the record, so option() has something to choose from.
    game->CheckAnwers(option(true));
    EXPECT_EQ(game->questionDto.Question, question);
    EXPECT_EQ(enemies->EnemyCount(), enemiesBefore);
    // Still the one fifth from the first answer, although the option just given was a right one.
    EXPECT_FLOAT_EQ(progress(), 0.2f);
}

TEST_F(WarGameRunTest, AnAnswerWhilePausedOnlyRefreshesTheCoinAndScoreLabels) {
    enter(EnumOperationType::Multiply, 4);
    answer(true);
    settle();
    // The answer moment is waited out before pausing, so that only the pause can be what holds
    // back the answers below.
    nextQuestion();
    find("GameController")->getComponent<GameController>()->PauseToogle();
    // The labels already show the right totals, so a refresh would go unseen. The question marks
    // make it visible: they must turn back into 5 and 100.
    find("CoinText")->getComponent<eng::Label>()->text = "?";
    find("ScoreText")->getComponent<eng::Label>()->text = "?";
    const std::string question = game->questionDto.Question;
    const int alive = enemies->EnemyCount();
    // Both kinds are tried with no frame between them, and neither may move the bar, the question
    // or the enemies.
    for (bool right : {true, false}) game->CheckAnwers(option(right));
    EXPECT_EQ(text("CoinText"), "5");
    EXPECT_EQ(text("ScoreText"), "100");
    EXPECT_EQ(game->questionDto.Question, question);
    EXPECT_EQ(game->TextQuestion->text, MathText::shown(question));
    EXPECT_FLOAT_EQ(progress(), 0.2f);
    EXPECT_EQ(enemies->EnemyCount(), alive);
    // A condition of 0 means that no firing motion was asked for.
    EXPECT_EQ(playerAnimator()->getInteger("condition"), 0);
}

TEST_F(WarGameRunTest, TouchingAnEnemyLosesTheRun) {
    enter(EnumOperationType::Plus, 2);
    answer(true);
    settle();
    // The shots may have cleared the field; one fresh enemy walks into the hero.
    enemies->CreateEnemy();
    frames(1);
    ASSERT_GE(enemies->EnemyCount(), 1);
    // The newest enemy is the last child. Setting it on the hero's own position makes them
    // overlap, and the contact must then end the run within ten frames.
    enemies->gameObject().child(enemies->gameObject().childCount() - 1)->setPosition(player()->gameObject().position());
    ASSERT_TRUE(until([] { return GameManager::IsGameOver; }, 10));
    frames(1);
    EXPECT_EQ(player(), nullptr);
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(UserInfoService().Get(0)->Gold, 105);
}

TEST_F(WarGameRunTest, WithoutAChosenGameTheSceneGoesToTheMainMenu) {
    // A full entry comes first so that the level record is set and only the game type is missing
    // on the second load. `game` and `enemies` are not looked up again after that load, so they
    // must not be used below.
    enter(EnumOperationType::Plus);
    GameManager::ThisGameType.reset();
    load("WarGame");
    frames(2);
    EXPECT_EQ(activeScene(), "MainMenu");
}
} // namespace
