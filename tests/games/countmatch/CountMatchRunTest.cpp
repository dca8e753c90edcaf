// Whole count-match level runs: what right and wrong answers pay and sound, the stars by
// mistakes, answers while paused or just after another answer, and the board as it is shown.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/countmatch/CountMatchController.h"
#include "games/countmatch/CountMatchFixture.h"
#include "kit/AnswerFeedback.h"
#include "model/GameLevel.h"
#include "storage/UserInfoService.h"

namespace {

// Adds readings of the progress bar and the options to the fixture, mostly to compare the screen
// before and after an answer.
class CountMatchRunTest : public CountMatchFixture {
protected:
    float progress() const { return game->LevelStatus->fillAmount(); }
    /// What the options show, as "kind number" lines.
    std::vector<std::string> shownOptions() const {
        std::vector<std::string> out;
        for (int k = 0; k < 4; ++k) out.push_back(kindOf(k) + " " + std::to_string(numberOf(k)));
        return out;
    }
};

TEST_F(CountMatchRunTest, FiveRightAnswersPay25CoinsAnd500PointsAndEndTheRunWithThreeStars) {
    enter(4);
    for (int i = 0; i < 5; ++i) {
        ASSERT_FALSE(GameManager::IsGameOver) << "ended before answer " << i + 1;
        answer(true);
        // Each right answer fills a fifth of the bar and pays 100 points, so the fifth brings 1.0
        // and 500.
        EXPECT_FLOAT_EQ(progress(), 0.2f * static_cast<float>(i + 1));
        EXPECT_EQ(text("ScoreText"), std::to_string(100 * (i + 1)));
    }
    EXPECT_TRUE(GameManager::IsGameOver);
    EXPECT_EQ(text("CoinText"), "25");
    EXPECT_EQ(plays("Sounds/right"), 4) << "the fifth answer leaves the sound to the result screen";
    auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->Level, 4);
    EXPECT_EQ(stored[0]->StarCount, 3);
    EXPECT_EQ(stored[0]->BestScore, 500);
    auto user = UserInfoService().Get(0);
    // The user row starts with 100 gold and the run's 25 coins are added to it.
    EXPECT_EQ(user->Gold, 125);
    EXPECT_EQ(user->TotalScore, 500);

    // After the end nothing is taken.
    game->CheckAnwers(0);
    pause();
    EXPECT_EQ(text("ScoreText"), "500");
    EXPECT_EQ(game->Mistakes(), 0);
}

TEST_F(CountMatchRunTest, AWrongAnswerOnlySoundsAndCountsAsAMistake) {
    enter(12);
    const auto pictures = board();
    const auto options = shownOptions();
    // The place of the right option, kept to show that the options are not shuffled after a
    // mistake.
    const int right = game->questionDto.Anwers;
    answer(false);
    EXPECT_EQ(plays("Sounds/wrong"), 1);
    EXPECT_EQ(game->Mistakes(), 1);
    EXPECT_EQ(board(), pictures) << "the question stays";
    EXPECT_EQ(shownOptions(), options);
    EXPECT_EQ(game->questionDto.Anwers, right);
    EXPECT_EQ(text("ScoreText"), "0");
    EXPECT_EQ(text("CoinText"), "0");
    EXPECT_FLOAT_EQ(progress(), 0);
}

TEST_F(CountMatchRunTest, TheJudgedOptionFlashesAndMovesInTheFrameOfTheTapAndThenComesToRest) {
    enter(6);
    // The wrong answer comes first because it leaves the question standing. The two answers use
    // different clips, so each is expected once although the play log is not cleared between them.
    for (bool right : {false, true}) {
        const int k = option(right);
        eng::GameObject& o = *game->Options[k];
        // Taken before the tap, since the flash changes the colour and this is what it must return
        // to.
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

TEST_F(CountMatchRunTest, StarsFollowTheWrongAnswersOfTheRun) {
    // No mistake gives three stars, one or two give two, and three or more give one.
    const struct {
        int wrong, stars;
    } cases[] = {{0, 3}, {1, 2}, {2, 2}, {3, 1}, {6, 1}};
    int level = 1;
    for (const auto& c : cases) {
        enter(level);
        // Mistakes spread over the run, one before each right answer.
        for (int i = 0; i < 5; ++i) {
            // Shares the mistakes out over the five answers. With 6 wrong, the first round takes w
            // = 0 and 5 and the other four take one each; with 2, only the first two rounds take
            // one.
            for (int w = i; w < c.wrong; w += 5) answer(false);
            answer(true);
        }
        ASSERT_TRUE(GameManager::IsGameOver);
        EXPECT_EQ(game->Mistakes(), c.wrong);
        auto stored = rows();
        // Each case plays a level of its own, so the number of stored rows equals the level just
        // finished and the last row is the one to read.
        ASSERT_EQ(stored.size(), static_cast<std::size_t>(level));
        EXPECT_EQ(stored.back()->StarCount, c.stars) << c.wrong << " wrong answers";
        ++level;
    }
}

TEST_F(CountMatchRunTest, AnswersWhilePausedOnlyRewriteTheCoinAndScoreLabels) {
    enter(20);
    // Earns 5 coins and 100 points first, so the labels have known values to come back to.
    answer(true);
    auto* gc = find("GameController")->getComponent<GameController>();
    gc->PauseToogle();
    // A marker that no score produces: if the labels read 5 and 100 again, the paused answers must
    // have rewritten them.
    find("CoinText")->getComponent<eng::Label>()->text = "?";
    find("ScoreText")->getComponent<eng::Label>()->text = "?";
    const auto pictures = board();
    const auto options = shownOptions();
    engine->audio().clearPlayLog();
    // Tries a right and a wrong option, as either could slip through the pause in its own way.
    for (bool right : {true, false}) game->CheckAnwers(option(right));
    EXPECT_EQ(text("CoinText"), "5");
    EXPECT_EQ(text("ScoreText"), "100");
    EXPECT_EQ(game->Mistakes(), 0) << "a tap through the pause is no mistake";
    EXPECT_EQ(board(), pictures);
    EXPECT_EQ(shownOptions(), options);
    EXPECT_FLOAT_EQ(progress(), 0.2f);
    EXPECT_EQ(plays("Sounds/right") + plays("Sounds/wrong"), 0);

    gc->PauseToogle();
    answer(true);
    EXPECT_EQ(text("ScoreText"), "200") << "play goes on after the pause";
}

TEST_F(CountMatchRunTest, TapsJustAfterAnAnswerAreNotTakenButAQuickCorrectionIs) {
    enter(3);
    const int right = option(true);
    // A double tap: the second lands three frames later, when the next question is drawn.
    tap("Options" + std::to_string(right));
    frames(3);
    tap("Options" + std::to_string(right));
    // Five taps within one frame.
    pause();
    const int next = option(true);
    for (int i = 0; i < 5; ++i) game->CheckAnwers(next);
    pause();
    EXPECT_EQ(text("ScoreText"), "200");
    EXPECT_EQ(game->Mistakes(), 0);

    // A wrong tap and a quick second tap on the right one: one mistake, no answer.
    game->CheckAnwers(option(false));
    frames(2);
    game->CheckAnwers(option(true));
    pause();
    EXPECT_EQ(game->Mistakes(), 1);
    EXPECT_EQ(text("ScoreText"), "200");

    // The board stays after a wrong tap, so a correction once the red option has shaken counts.
    game->CheckAnwers(option(false));
    wait(0.4f);
    game->CheckAnwers(option(true));
    EXPECT_EQ(game->Mistakes(), 2);
    EXPECT_EQ(text("ScoreText"), "300");
}

TEST_F(CountMatchRunTest, TheAnsweredBoardStaysUntilThePauseEndsThenTheNextOneShows) {
    enter(2);
    const auto answered = board();
    const auto options = shownOptions();
    game->CheckAnwers(option(true));
    // Two frames are well inside the pause, so the old pictures and options must still be up.
    frames(2);
    EXPECT_EQ(board(), answered) << "the child sees what was answered";
    EXPECT_EQ(shownOptions(), options);
    pause();
    // The board now shows the question the rules hold.
    int counted = 0;
    for (const ImageAnwers& kind : game->imageAnwers) {
        // A kind is held as a resource path while a picture carries only the part after the last
        // slash, so "Sprites/x" is looked up as "x". A path without a slash would be used whole,
        // as npos + 1 is 0.
        EXPECT_EQ(board()[kind.Img.substr(kind.Img.rfind('/') + 1)], kind.Count);
        counted += kind.Count;
    }
    EXPECT_EQ(static_cast<int>(pictures().size()), counted);
    // Ties the screen to the rules: the option that matches the visible count must be the one the
    // rules hold as right.
    EXPECT_EQ(option(true), game->questionDto.Anwers);
}

TEST_F(CountMatchRunTest, TheBoardShowsEveryPictureNamedAfterItsKindInRowsInsideTheCard) {
    enter(49); // up to 18 pictures of up to 9 kinds
    // The rectangles below are read without stepping a frame, so the layout is run by hand first.
    eng::LayoutGroup::layoutAll(*engine);
    const auto pics = pictures();
    ASSERT_GE(pics.size(), 14u);
    const eng::Rect area = eng::objectCanvasRect(*game->QuestionObjectParent);
    std::map<float, int> perRow;
    for (eng::GameObject* p : pics) {
        const eng::Rect r = eng::objectCanvasRect(*p);
        EXPECT_TRUE(r.x >= area.x && r.y >= area.y && r.x + r.w <= area.x + area.w && r.y + r.h <= area.y + area.h);
        EXPECT_FLOAT_EQ(r.w, eng::objectCanvasRect(*pics[0]).w);
        // Pictures of one row share the same y, which makes it the key for counting the row.
        ++perRow[r.y];
        const std::string& sprite = p->getComponent<eng::Image>()->sprite;
        EXPECT_EQ(sprite, "Sprites/" + p->name);
    }
    for (const auto& [y, n] : perRow) EXPECT_LE(n, 5);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(game->Options[k]->name, "Options" + std::to_string(k));
        // An absent kind is read as 0 from the temporary map, so it fails this check without
        // throwing.
        EXPECT_GE(board()[kindOf(k)], 1) << "only kinds on the board are offered";
        const eng::Rect r = eng::objectCanvasRect(*game->Options[k]);
        EXPECT_TRUE(r.w >= 140 && r.h >= 140) << "a target for a finger";
    }
}

TEST_F(CountMatchRunTest, WithoutAChosenGameTheSceneGoesToTheMainMenu) {
    enter(1);
    // The level is entered first, so the missing game type is the only thing that differs when the
    // scene loads again.
    GameManager::ThisGameType.reset();
    load("MatchCountGame");
    frames(2);
    EXPECT_EQ(activeScene(), "MainMenu");
}

} // namespace
