// Whole listening-game level runs: what a right and a wrong answer do, the stars by misses,
// the end held back by a pause, and taps that come too fast or too late.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/englishnumbers/EnglishNumberGameController.h"
#include "games/englishnumbers/EnglishNumbersFixture.h"
#include "kit/AnswerFeedback.h"
#include "kit/HeartRow.h"
#include "model/GameLevel.h"
#include "storage/UserInfoService.h"

namespace {

// Plays levels of the listening game through its fixture and checks what the answers leave on the
// screen, in the counters and in storage. A test enters a level, answers through the fixture or
// taps buttons directly, then compares labels, button feedback, voices said and stored rows. Time
// matters: the first number is heard about a second after entry, and a right answer stays shown
// for a moment before the next number is said, so the waits decide which state is read. Coins and
// score are expected at 5 and 10 for a right answer, on top of 100 gold at the start.
class EnglishNumbersRunTest : public EnglishNumbersFixture {
protected:
    // The bar starts full and loses an eighth for each right answer, so 0.875 is one answer given
    // and 0 is eight.
    float bar() const { return game->bar->fillAmount(); }
    // Buttons are named after the number they show, not their position, so n is the number itself.
    eng::GameObject* button(int n) const { return find("number_" + std::to_string(n)); }
    // An object that is absent counts as not shown, and so does one whose parent is inactive.
    bool shown(const std::string& name) const {
        eng::GameObject* o = find(name);
        return o && o->activeInHierarchy();
    }
};

// The tapped number is kept in first because asked() names the next question by the end. The
// second voice must come within 0.65 seconds, after the green has gone from the old button.
TEST_F(EnglishNumbersRunTest, ARightAnswerPaysLowersTheBarAndSaysTheNextNumberOnceItHasShown) {
    enter(4);
    wait(1.1f);
    const int first = asked();
    answer(true);
    EXPECT_EQ(text("CoinText"), "5");
    EXPECT_EQ(text("ScoreText"), "10");
    EXPECT_FLOAT_EQ(bar(), 0.875f);
    EXPECT_EQ(text("Heal"), "5");
    EXPECT_EQ(button(first)->getComponent<AnswerFeedback>()->shown(), 1) << "green at once";
    frames(1);
    EXPECT_EQ(button(first)->getComponent<eng::Animator>()->currentState(), "True");
    EXPECT_EQ(game->animator, button(first)->getComponent<eng::Animator>());
    EXPECT_EQ(voicesSaid().size(), 1u) << "the cheer first, no number over it";
    wait(0.65f);
    EXPECT_EQ(voicesSaid().size(), 2u);
    EXPECT_EQ(voicesSaid().back(), "Sounds/Numbers/" + std::to_string(asked()));
    EXPECT_EQ(button(first)->getComponent<AnswerFeedback>()->shown(), 0);
}

// One right answer sits among the misses to show that it costs no try: the tries go 4, 4, 3, 2, 1,
// and the miss after the loop takes the last one. Gold ends at 100 + 5 and the total score at 10,
// so that answer is paid although the run earns no star.
TEST_F(EnglishNumbersRunTest, MissesUseTheTriesWithoutSayingTheNumberAgainAndTheFifthEndsTheRun) {
    enter(6);
    wait(1.1f);
    const std::vector<bool> answers{false, true, false, false, false};
    const std::vector<std::string> heal{"4", "4", "3", "2", "1"};
    for (size_t k = 0; k < answers.size(); ++k) {
        // After the right answer at k = 1 the next number is still to be said. Counting the voices
        // before that has settled would make the following miss look as if it had repeated the
        // question.
        settle();
        const int question = asked();
        const size_t said = voicesSaid().size();
        // The button is chosen before answering, so that the feedback is read from the one that
        // was tapped.
        const int tapped = answers[k] ? question : other();
        answer(answers[k]);
        EXPECT_EQ(text("Heal"), heal[k]) << k;
        EXPECT_EQ(game->Tries->shown(), std::stoi(heal[k]));
        if (!answers[k]) {
            EXPECT_EQ(asked(), question) << "the question stays";
            EXPECT_EQ(voicesSaid().size(), said) << "and is not said again";
            EXPECT_EQ(button(tapped)->getComponent<AnswerFeedback>()->shown(), -1);
            frames(1);
            EXPECT_EQ(button(tapped)->getComponent<eng::Animator>()->currentState(), "Fail");
        }
    }
    EXPECT_FALSE(GameManager::IsGameOver);
    answer(false);
    EXPECT_EQ(text("Heal"), "0");
    EXPECT_EQ(game->Tries->shown(), 0);
    ASSERT_TRUE(GameManager::IsGameOver);
    EXPECT_TRUE(shown("AgainButton"));
    EXPECT_FALSE(shown("NewGameButton"));
    EXPECT_EQ(inGame().StarAnimationController->getInteger("star"), 0);
    EXPECT_TRUE(rows().empty()) << "nothing stored for a run without stars";
    auto user = UserInfoService().Get(0);
    EXPECT_EQ(user->Gold, 105);
    EXPECT_EQ(user->TotalScore, 10);
}

// The levels are played in order on one user, so rows and gold add up: each run pays 8 times 5,
// giving 140, 180 and 220. Four misses are the most a run survives. With them 8 of 12 answers are
// right, which still gives two stars.
TEST_F(EnglishNumbersRunTest, EightRightAnswersEmptyTheBarWithStarsByTheMisses) {
    struct Case {
        int level, misses, stars;
    };
    int gold = 100;
    for (Case c : {Case{1, 0, 3}, Case{2, 1, 2}, Case{3, 4, 2}}) {
        enter(c.level);
        for (int m = 0; m < c.misses; ++m) answer(false);
        for (int r = 0; r < 8; ++r) {
            EXPECT_FALSE(GameManager::IsGameOver) << "level " << c.level << " ended before right answer " << r + 1;
            answer(true);
        }
        ASSERT_TRUE(GameManager::IsGameOver) << c.level;
        EXPECT_FLOAT_EQ(bar(), 0);
        gold += 40;
        auto stored = rows();
        ASSERT_EQ(stored.size(), static_cast<size_t>(c.level));
        EXPECT_EQ(stored.back()->Level, c.level);
        EXPECT_EQ(stored.back()->StarCount, c.stars) << c.misses << " misses";
        EXPECT_EQ(stored.back()->BestScore, 80);
        EXPECT_EQ(UserInfoService().Get(0)->Gold, gold);
    }
}

// More than half right gives two stars and exactly half gives one: 5 of 9 against 4 of 8. Five
// misses give none whatever the share, as 8 of 13 shows, and no answers at all count as three
// stars. The counters are set directly, since a run normally ends before it could reach 8 right
// and 5 wrong.
TEST_F(EnglishNumbersRunTest, StarsFollowTheShareOfRightAnswers) {
    enter(1);
    struct Case {
        float right, wrong;
        int stars;
    };
    for (Case c : {Case{8, 0, 3}, Case{0, 0, 3}, Case{5, 4, 2}, Case{4, 4, 1}, Case{2, 3, 1}, Case{8, 5, 0}, Case{0, 5, 0}}) {
        game->TrueAnwersCount = c.right;
        game->FailAnwersCount = c.wrong;
        EXPECT_EQ(game->StarCalcutur(), c.stars) << c.right << " right, " << c.wrong << " wrong";
    }
}

// The eighth right answer empties the bar during the pause, but the end needs a further answer
// once play goes on. Ten right answers are sent in all, while 90 points and 45 coins are the pay
// for nine, so one of them pays nothing.
TEST_F(EnglishNumbersRunTest, APausedRunEndsAtTheFirstAnswerAfterPlayGoesOn) {
    enter(5);
    for (int r = 0; r < 7; ++r) answer(true);
    settle();
    inGame().PauseToogle();
    answer(true);
    EXPECT_FLOAT_EQ(bar(), 0);
    EXPECT_FALSE(GameManager::IsGameOver) << "no end while paused";
    game->CheckAnwers(true);
    EXPECT_FALSE(GameManager::IsGameOver);
    inGame().PauseToogle();
    frames(1);
    EXPECT_FALSE(GameManager::IsGameOver) << "nor on resuming";
    answer(true);
    ASSERT_TRUE(GameManager::IsGameOver);
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_EQ(rows()[0]->StarCount, 3);
    EXPECT_EQ(rows()[0]->BestScore, 90);

    // Behind the result screen answers count no more.
    for (bool right : {true, false}) answer(right);
    EXPECT_EQ(text("ScoreText"), "90");
    EXPECT_EQ(text("Heal"), "5");
    EXPECT_EQ(UserInfoService().Get(0)->Gold, 145);
}

TEST_F(EnglishNumbersRunTest, TapsBeforeTheFirstNumberIsHeardAreNoAnswerADoubleTapIsOneAndAQuickCorrectionCounts) {
    enter(1);
    wait(0.5f);
    tap("number_" + std::to_string(asked()));
    tap("number_" + std::to_string(other()));
    EXPECT_EQ(game->TrueAnwersCount + game->FailAnwersCount, 0) << "nothing heard yet";
    wait(0.6f);
    for (int k = 0; k < 2; ++k) tap("number_" + std::to_string(asked()));
    EXPECT_EQ(game->TrueAnwersCount + game->FailAnwersCount, 1);
    EXPECT_EQ(text("ScoreText"), "10");
    wait(0.3f);
    tap("number_" + std::to_string(other()));
    EXPECT_EQ(game->FailAnwersCount, 0) << "the right answer is still shown";
    wait(0.4f);
    tap("number_" + std::to_string(other()));
    EXPECT_EQ(game->FailAnwersCount, 1) << "a later tap is an answer again";
    // A miss keeps the number asked: the correction is taken once the red button has shaken.
    wait(0.4f);
    tap("number_" + std::to_string(asked()));
    EXPECT_EQ(game->TrueAnwersCount, 2) << "a quick correction";
}

} // namespace
