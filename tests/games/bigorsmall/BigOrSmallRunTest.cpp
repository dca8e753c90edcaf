// Whole balance level runs: what right and wrong answers pay and sound, the stars by mistakes,
// answers while paused, just after another answer or as a quick correction, and what the child
// sees around an answer.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/bigorsmall/BigOrSmallController.h"
#include "games/bigorsmall/BigOrSmallFixture.h"
#include "kit/AnswerFeedback.h"
#include "model/GameLevel.h"
#include "storage/UserInfoService.h"

namespace {

// Plays whole runs through the real scene and compares three things after each step: what the
// controller holds, what the labels and buttons show, and what was stored. A right answer pays and
// draws the next pair at once, while the screen keeps the old one until the pause ends, so tests
// either wait with answer or pause, or look inside that gap on purpose. Gold starts at 100 for
// each test, which the stored sums include.
class BigOrSmallRunTest : public BigOrSmallFixture {
protected:
    float progress() const { return game->LevelStatus->fillAmount(); }
};

TEST_F(BigOrSmallRunTest, FiveRightAnswersPay25CoinsAnd500PointsAndEndTheRunWithThreeStars) {
    enter(3);
    for (int i = 0; i < 5; ++i) {
        // Checked before each answer, so a run that ends early fails at the answer where it
        // happened.
        ASSERT_FALSE(GameManager::IsGameOver) << "ended before answer " << i + 1;
        answer(true);
        EXPECT_FLOAT_EQ(progress(), 0.2f * static_cast<float>(i + 1));
        EXPECT_EQ(text("ScoreText"), std::to_string(100 * (i + 1)));
        EXPECT_EQ(text("CoinText"), std::to_string(5 * (i + 1)));
    }
    EXPECT_TRUE(GameManager::IsGameOver);
    EXPECT_EQ(plays("Sounds/right"), 4) << "the fifth answer leaves the sound to the result screen";
    auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->Level, 3);
    EXPECT_EQ(stored[0]->StarCount, 3);
    EXPECT_EQ(stored[0]->BestScore, 500);
    auto user = UserInfoService().Get(0);
    // The 100 gold of the new user row plus five answers at 5 coins: 100 + 25 = 125.
    EXPECT_EQ(user->Gold, 125);
    EXPECT_EQ(user->TotalScore, 500);

    // After the end nothing is taken.
    game->CheckAnwers(0);
    // Both buttons are tried, so one of the two calls would be right and one wrong if answers
    // still counted; neither score nor mistakes may move.
    game->CheckAnwers(1);
    pause();
    EXPECT_EQ(text("ScoreText"), "500");
    EXPECT_EQ(game->Mistakes(), 0);
}

TEST_F(BigOrSmallRunTest, AWrongAnswerOnlySoundsAndCountsAsAMistake) {
    enter(12);
    // Question and answer are noted before the tap and compared after the full pause, so a
    // question replaced late would show up too.
    const std::string before = shown();
    const int right = game->anwers;
    answer(false);
    EXPECT_EQ(plays("Sounds/wrong"), 1);
    EXPECT_EQ(plays("Sounds/right"), 0);
    EXPECT_EQ(game->Mistakes(), 1);
    EXPECT_EQ(shown(), before) << "the question stays";
    EXPECT_EQ(game->anwers, right);
    EXPECT_EQ(text("ScoreText"), "0");
    EXPECT_EQ(text("CoinText"), "0");
    EXPECT_FLOAT_EQ(progress(), 0);
}

TEST_F(BigOrSmallRunTest, ARightAnswerShowsTheNumberFoundThenTheNextPairTheRulesAlreadyHold) {
    enter(5);
    const int found = game->anwers;
    eng::Label* hidden = game->txt_Weight_1->text == "?" ? game->txt_Weight_1 : game->txt_Weight_2;
    const std::string options = optionText(0) + " " + optionText(1);
    game->CheckAnwers(option(true));
    // Paid at the tap, with the next pair already drawn.
    EXPECT_EQ(text("ScoreText"), "100");
    EXPECT_NE(game->Weight_1, game->Weight_2);
    frames(2);
    EXPECT_EQ(hidden->text, std::to_string(found)) << "the ? shows the number found";
    EXPECT_EQ(optionText(0) + " " + optionText(1), options) << "the buttons keep what was answered";
    pause();
    // Now the screen shows the question the rules hold.
    const bool firstHidden = game->txt_Weight_1->text == "?";
    EXPECT_NE(firstHidden, game->txt_Weight_2->text == "?");
    EXPECT_EQ((firstHidden ? game->txt_Weight_2 : game->txt_Weight_1)->text,
              std::to_string(firstHidden ? game->Weight_2 : game->Weight_1));
    EXPECT_EQ(game->anwers, firstHidden ? game->Weight_1 : game->Weight_2);
    EXPECT_NE(optionText(0) == std::to_string(game->anwers), optionText(1) == std::to_string(game->anwers))
        << "the right answer on one button";
}

TEST_F(BigOrSmallRunTest, TheJudgedButtonFlashesAndMovesInTheFrameOfTheTapAndThenComesToRest) {
    enter(6);
    // Wrong goes first because it leaves the question standing, so both answers are judged on the
    // same question. The two use different clips, so each count is 1 without clearing the log.
    for (bool right : {false, true}) {
        const int k = option(right);
        eng::GameObject& o = *game->Options[k];
        // The resting colour is read before the tap, to be compared once the flash is over.
        const eng::Color rest = o.getComponent<eng::Image>()->color;
        tap("Options" + std::to_string(k));
        EXPECT_EQ(o.getComponent<AnswerFeedback>()->shown(), right ? 1 : -1);
        EXPECT_NE(o.localPosition(), (eng::Vec2{0, 0})) << (right ? "a hop" : "a shake");
        EXPECT_EQ(plays(right ? "Sounds/right" : "Sounds/wrong"), 1);
        pause();
        EXPECT_EQ(o.localPosition(), (eng::Vec2{0, 0}));
        EXPECT_EQ(o.getComponent<eng::Image>()->color, rest);
    }
}

TEST_F(BigOrSmallRunTest, AQuickCorrectionIsTakenOnceTheWrongButtonHasShakenTheOtherDimmedUntilThen) {
    enter(7);
    const int wrong = option(false), right = option(true);
    const auto veiled = [this](int k) {
        const eng::GameObject* v = game->Options[k]->findChild("Veil");
        return v && v->activeInHierarchy();
    };
    tap("Options" + std::to_string(wrong));
    EXPECT_TRUE(veiled(right)) << "the button that takes no tap looks it";
    EXPECT_FALSE(veiled(wrong)) << "the red one stays bright";
    // The shake lasts about a third of a second; the child's second try comes just after.
    wait(0.4f);
    EXPECT_FALSE(veiled(right));
    tap("Options" + std::to_string(right));
    EXPECT_EQ(text("ScoreText"), "100");
    EXPECT_EQ(game->Mistakes(), 1);
}

// Covers both sides of each star step: no mistake gives 3 stars, 1 and 2 give 2, and 3 and 7 give
// 1. Mistakes leave the score at 500.
TEST_F(BigOrSmallRunTest, StarsFollowTheWrongAnswersOfTheRun) {
    const struct {
        int wrong, stars;
    } cases[] = {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {7, 1}};
    int level = 1;
    for (const auto& c : cases) {
        // Each case plays its own level, so each adds one row: the row count equals the level, and
        // the last row is taken as the run just ended.
        enter(level);
        // Mistakes spread over the run, one before each right answer.
        for (int i = 0; i < 5; ++i) {
            // Deals the mistakes out in turn over the five questions. With 7 wrong, i = 0 takes w
            // = 0 and 5, i = 1 takes 1 and 6, and the other three take one each: 2 + 2 + 1 + 1 + 1
            // = 7.
            for (int w = i; w < c.wrong; w += 5) answer(false);
            answer(true);
        }
        ASSERT_TRUE(GameManager::IsGameOver);
        EXPECT_EQ(game->Mistakes(), c.wrong);
        auto stored = rows();
        ASSERT_EQ(stored.size(), static_cast<std::size_t>(level));
        EXPECT_EQ(stored.back()->StarCount, c.stars) << c.wrong << " wrong answers";
        EXPECT_EQ(stored.back()->BestScore, 500);
        ++level;
    }
}

TEST_F(BigOrSmallRunTest, AnswersWhilePausedOnlyRewriteTheCoinAndScoreLabels) {
    enter(20);
    answer(true);
    auto* gc = find("GameController")->getComponent<GameController>();
    gc->PauseToogle();
    // The placeholder proves the rewrite: 5 and 100 can come back only if the paused tap writes
    // the labels again.
    find("CoinText")->getComponent<eng::Label>()->text = "?";
    find("ScoreText")->getComponent<eng::Label>()->text = "?";
    const std::string before = shown();
    const int right = game->anwers;
    // The right answer before the pause left a sound in the log, which would spoil the count of
    // zero below.
    engine->audio().clearPlayLog();
    for (bool r : {true, false}) game->CheckAnwers(option(r));
    EXPECT_EQ(text("CoinText"), "5");
    EXPECT_EQ(text("ScoreText"), "100");
    EXPECT_EQ(game->Mistakes(), 0) << "a tap through the pause is no mistake";
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(game->anwers, right);
    EXPECT_FLOAT_EQ(progress(), 0.2f);
    EXPECT_EQ(plays("Sounds/right") + plays("Sounds/wrong"), 0);

    gc->PauseToogle();
    answer(true);
    EXPECT_EQ(text("ScoreText"), "200") << "play goes on after the pause";
}

TEST_F(BigOrSmallRunTest, TapsJustAfterAnAnswerAreNotTaken) {
    enter(2);
    // A double tap: the second lands three frames later, when the next pair is already drawn.
    const int first = option(true);
    tap("Options" + std::to_string(first));
    frames(3);
    tap("Options" + std::to_string(first));
    // The other button is tapped as well, so whichever side holds the next answer, one tap would
    // pay and the other would count as a mistake if they were taken.
    tap("Options" + std::to_string(1 - first));
    pause();
    // Five taps within one frame.
    const int next = option(true);
    // No frame runs between these calls, so the block has to hold from the first one on. One of
    // the five pays, bringing the score from 100 to 200.
    for (int i = 0; i < 5; ++i) game->CheckAnwers(next);
    pause();
    EXPECT_EQ(text("ScoreText"), "200");
    EXPECT_EQ(game->Mistakes(), 0);

    // A wrong tap and a quick second tap on the right one: one mistake, no answer.
    game->CheckAnwers(option(false));
    frames(2);
    // The wrong tap kept the question, so this button is truly the right one; it is refused for
    // coming too early, and the score stays at 200.
    game->CheckAnwers(option(true));
    pause();
    EXPECT_EQ(game->Mistakes(), 1);
    EXPECT_EQ(text("ScoreText"), "200");
}

TEST_F(BigOrSmallRunTest, AnUnfinishedEndPaysTheCoinsAndScoreButStoresNoLevel) {
    enter(9);
    answer(true);
    // One coin on top of the 5 for the answer makes 6, and the stored gold becomes 100 + 6 = 106.
    game->AddCoin();
    EXPECT_EQ(text("CoinText"), "6");
    game->GameOverNotFinish(false, 3);
    EXPECT_TRUE(GameManager::IsGameOver);
    EXPECT_TRUE(rows().empty()) << "no stars, no row";
    auto user = UserInfoService().Get(0);
    EXPECT_EQ(user->Gold, 106);
    EXPECT_EQ(user->TotalScore, 100);
    // A finished end would store a level row if it were taken, so the empty list shows that this
    // second end is ignored.
    game->GameOver(true);
    EXPECT_TRUE(rows().empty()) << "only the first end of a run counts";
}

TEST_F(BigOrSmallRunTest, WithoutAChosenGameTheSceneGoesToTheMainMenu) {
    enter(1);
    // The reset has to follow enter, which chooses the game again, and precede the second load,
    // which must find none.
    GameManager::ThisGameType.reset();
    load("BigOrSmallGame");
    frames(2);
    EXPECT_EQ(activeScene(), "MainMenu");
}

} // namespace
