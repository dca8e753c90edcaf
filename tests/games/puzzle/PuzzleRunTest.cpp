// Whole puzzle level runs: pieces by level, what placing pays, how mistakes set the stars,
// and what the game does while paused or after the end.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/puzzle/PuzzleFixture.h"
#include "games/puzzle/PuzzleGameController.h"
#include "games/puzzle/PuzzleSlot.h"
#include "model/GameLevel.h"
#include "storage/UserInfoService.h"

namespace {
// Plays puzzle levels to their end and checks progress, pay, stars and storage, as well as what is
// refused during a pause or after the result. Most runs drag pieces with the fixture; a few call
// the controller directly to reach cases the screen would block or to get through a long level
// quickly. A piece pays 5 coins and 100 points once it is on its own slot, and the run ends with
// the last piece. Mistakes change the stars but not the pay.
class PuzzleRunTest : public PuzzleFixture {
  protected:
    // Unlike a bar that runs down, this one fills from 0 to 1 as pieces are placed.
    float progress() const { return game->LevelStatus->fillAmount(); }
    GameController* inGame() const { return find("GameController")->getComponent<GameController>(); }
};

// The count is three plus one for each full five levels, but never more than there are pictures:
// level 49 gives 3 + 9 = 12 and level 50 gives 13. With 8 pictures level 50 stops at 8, and level
// 7 with 2 pictures deals 2 instead of 4.
TEST_F(PuzzleRunTest, PiecesGrowByOneEveryFiveLevelsUpToThePictures) {
    struct Case {
        int level, pictures, pieces;
    };
    const Case cases[] = {{1, 15, 3},  {4, 15, 3},   {5, 15, 4},   {9, 15, 4}, {10, 15, 5},
                          {14, 15, 5}, {49, 15, 12}, {50, 15, 13}, {50, 8, 8}, {7, 2, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(PuzzleGameController::PieceCount(c.level, c.pictures), c.pieces)
            << "level " << c.level << " with " << c.pictures << " pictures";
}

// Checks the state after each piece and not just at the end, so that a run ending early or a
// payment made twice shows at the piece that caused it. Gold ends at 100 + 15, while the score is
// stored both in the level's row and in the user's total.
TEST_F(PuzzleRunTest, LevelOneIsThreePiecesAndTheThirdEndsTheRunWithFifteenCoins) {
    enter(1);
    ASSERT_EQ(game->pieces(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(GameManager::IsGameOver) << "ended before piece " << i;
        carry(i, i);
        EXPECT_EQ(piece(i), nullptr) << "piece " << i << " still in play";
        EXPECT_TRUE(slot(i)->getComponent<PuzzleSlot>()->solved());
        EXPECT_NEAR(progress(), (i + 1) / 3.0f, 1e-6f);
        EXPECT_EQ(text("CoinText"), std::to_string(5 * (i + 1)));
        EXPECT_EQ(text("ScoreText"), std::to_string(100 * (i + 1)));
    }
    EXPECT_TRUE(GameManager::IsGameOver);
    EXPECT_EQ(played("Sounds/right"), 2) << "the last piece has the result's sound, not its own";
    auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->StarCount, 3);
    EXPECT_EQ(stored[0]->BestScore, 300);
    auto user = UserInfoService().Get(0);
    EXPECT_EQ(user->Gold, 115);
    EXPECT_EQ(user->TotalScore, 300);
}

// Thirteen pieces at 5 coins make 65, added to the 100 gold at the start.
TEST_F(PuzzleRunTest, LevelFiftyDealsThirteenPiecesAndPaysSixtyFiveCoins) {
    enter(50);
    ASSERT_EQ(game->pieces(), 13);
    for (int i = 0; i < 13; ++i) {
        // Both are dereferenced in the next loop, so a missing one has to end the test here.
        ASSERT_NE(slot(i), nullptr);
        ASSERT_NE(piece(i), nullptr);
    }
    for (int i = 0; i < 13; ++i) {
        EXPECT_FALSE(GameManager::IsGameOver) << "ended before piece " << i;
        // Calling the controller directly skips the drag; the frame after it lets the placed piece
        // leave before the next one is taken.
        game->CheckAnwers(*slot(i), *piece(i));
        frames(1);
    }
    EXPECT_TRUE(GameManager::IsGameOver);
    EXPECT_FLOAT_EQ(progress(), 1);
    EXPECT_EQ(text("CoinText"), "65");
    EXPECT_EQ(UserInfoService().Get(0)->Gold, 165);
}

// Both levels have three pieces. One mistake leaves two stars and three mistakes leave one, while
// the score stays at 300 in both runs.
TEST_F(PuzzleRunTest, PiecesLetGoOverOtherSlotsAreMistakesThatCostStars) {
    struct Case {
        int level, mistakes, stars;
    };
    for (const Case c : {Case{1, 1, 2}, Case{2, 3, 1}}) {
        enter(c.level);
        for (int k = 0; k < c.mistakes; ++k) {
            // Gives 1, 2, 1 and so on, which is never slot 0, the one that piece 0 belongs to.
            const int other = 1 + k % 2;
            carry(0, other);
            // The colour is read directly after letting go, while the flash is still on.
            EXPECT_EQ(slot(other)->getComponent<PuzzleSlot>()->Card->getComponent<eng::Image>()->color,
                      eng::Color::hex(0xF25F5C))
                << "the slot flashes red";
            EXPECT_NE(piece(0), nullptr) << "the piece goes back to the row";
        }
        EXPECT_EQ(game->mistakes(), c.mistakes);
        EXPECT_EQ(played("Sounds/wrong"), c.mistakes);
        EXPECT_EQ(text("CoinText"), "0") << "a mistake pays nothing";
        for (int i = 0; i < 3; ++i) carry(i, i);
        ASSERT_TRUE(GameManager::IsGameOver);
        EXPECT_EQ(inGame()->StarAnimationController->getInteger("star"), c.stars) << c.mistakes << " mistakes";
        // By the second run the first level's row is stored too, so the row is searched by level
        // and its absence is reported separately.
        bool stored = false;
        for (auto& r : rows())
            if (r->Level == c.level) {
                stored = true;
                EXPECT_EQ(r->StarCount, c.stars) << c.mistakes << " mistakes";
                EXPECT_EQ(r->BestScore, 300);
            }
        EXPECT_TRUE(stored) << "level " << c.level;
    }
}

// Covers the pause twice: by dragging, where the menu keeps the piece from its slot, and by
// calling the controller as if the piece had got there. The refusal plays the wrong sound but
// counts neither as placed nor as a mistake.
TEST_F(PuzzleRunTest, WhilePausedNothingIsPlacedAndHoveringItsSlotIsRefused) {
    enter(1);
    pickUp(0);
    inGame()->PauseToogle();
    // The pause menu lies over the board: the piece cannot reach its slot.
    moveTo(centre(*slot(0)));
    // The piece must still exist, because it is dereferenced in the calls below.
    ASSERT_TRUE(held);
    EXPECT_EQ(game->placed(), 0);
    // Reaching it anyway (a finger already there when the game paused) is refused with a sound.
    game->CheckAnwers(*slot(0), *held);
    EXPECT_EQ(played("Sounds/wrong"), 1);
    EXPECT_EQ(game->placed(), 0);
    EXPECT_FALSE(slot(0)->getComponent<PuzzleSlot>()->solved());
    EXPECT_EQ(text("CoinText"), "0");
    // A piece let go over another slot while paused is no mistake either.
    game->WrongSlot(*slot(1), *held);
    EXPECT_EQ(game->mistakes(), 0);

    // Back to the game, the finger still on the slot: letting go there places the piece.
    inGame()->PauseToogle();
    // The finger has stayed at the centre of slot 0 since the move made during the pause, so
    // lifting it is enough to place the piece.
    letGo();
    EXPECT_FALSE(held);
    EXPECT_EQ(game->placed(), 1);
    EXPECT_EQ(text("CoinText"), "5");
}

// The run is ended by hand with one piece left, so that a matching pair and a wrong pair still
// exist to be refused. Two pieces were placed before that, hence 10 coins.
TEST_F(PuzzleRunTest, AfterTheEndNothingMoreIsTakenAndWithoutAChosenGameTheMenuOpens) {
    enter(1);
    for (int i = 0; i < 2; ++i) carry(i, i);
    inGame()->GameOver(true, 1, 200, 10, 200);
    game->CheckAnwers(*slot(2), *piece(2));
    game->WrongSlot(*slot(0), *piece(2));
    EXPECT_EQ(game->placed(), 2);
    EXPECT_EQ(game->mistakes(), 0);
    EXPECT_EQ(text("CoinText"), "10");

    GameManager::ThisGameType.reset();
    load("PuzzleGame");
    frames(2);
    EXPECT_EQ(activeScene(), "MainMenu");
}
} // namespace
