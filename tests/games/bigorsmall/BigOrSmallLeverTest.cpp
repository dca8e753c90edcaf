// The lever of the balance game: its speed, its reset after a new question, where it comes to
// rest, that a pause holds it, and that the see-saw reads at every angle: pans upright, the
// heavier one lower, nothing overlapping.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "games/bigorsmall/BigOrSmallController.h"
#include "games/bigorsmall/BigOrSmallFixture.h"

namespace {

constexpr float kStep = 3.0f / 60.0f; // degrees a frame at 60 frames a second

class BigOrSmallLeverTest : public BigOrSmallFixture {
protected:
    /// The tilt as a signed angle: positive counter-clockwise (the second weight's side down).
    float tilt() const {
        const float z = game->LeverAngle();
        return z > 180 ? z - 360 : z;
    }
    /// Where the lever rests for the weights the rules hold.
    float restTilt() const { return game->Weight_1 < game->Weight_2 ? 15.0f : -15.0f; }
    eng::Rect rectOf(const std::string& name) const { return eng::objectCanvasRect(*find(name)); }
    eng::Rect blockOf(eng::Label* weight) const { return eng::objectCanvasRect(*weight->gameObject().parent()); }
    /// Runs frames until the question drawn by the last answer is on the lever.
    void untilShown() {
        for (int i = 0; i < 120 && game->IsChangeQuestion >= 20; ++i) frames(1);
        ASSERT_LT(game->IsChangeQuestion, 20) << "no new question came up";
    }
};

TEST_F(BigOrSmallLeverTest, TheLeverTurnsThreeDegreesASecondAndRestsFifteenDegreesDownOnTheHeavierSide) {
    enter(8);
    EXPECT_EQ(game->IsChangeQuestion, 20) << "the first question finds the lever level";
    EXPECT_NEAR(tilt(), 0, kStep * 3);
    wait(1);
    EXPECT_NEAR(std::fabs(tilt()), 3, kStep * 3);
    EXPECT_EQ(tilt() > 0, game->Weight_1 < game->Weight_2);

    std::set<float> rests;
    for (int q = 0; q < 5; ++q) {
        if (q > 0) answer(true);
        // From one side to the other takes about ten seconds.
        wait(11);
        EXPECT_NEAR(tilt(), restTilt(), kStep) << "question " << q + 1;
        rests.insert(restTilt());
        const float before = tilt();
        wait(2);
        EXPECT_EQ(tilt(), before) << "at rest it stays";
    }
    EXPECT_EQ(rests.size(), 2u) << "both sides down at least once";
}

TEST_F(BigOrSmallLeverTest, ANewQuestionFirstTurnsTheLeverTowardsLevelForTwentyFrames) {
    enter(10);
    wait(6);
    const float rest = tilt();
    ASSERT_NEAR(std::fabs(rest), 15, kStep);
    game->CheckAnwers(option(true));
    untilShown();
    const int done = game->IsChangeQuestion;
    const float start = tilt();
    EXPECT_NEAR(start, rest, kStep * 2) << "the lever waits for the new question";
    frames(20 - done);
    EXPECT_EQ(game->IsChangeQuestion, 20);
    EXPECT_NEAR(std::fabs(start) - std::fabs(tilt()), (20 - done) * kStep, 0.01f) << "towards level";
    wait(11);
    EXPECT_NEAR(tilt(), restTilt(), kStep);
}

TEST_F(BigOrSmallLeverTest, APauseHoldsTheLeverWhereItIs) {
    enter(4);
    wait(2);
    auto* gc = find("GameController")->getComponent<GameController>();
    gc->PauseToogle();
    const float held = tilt();
    wait(3);
    EXPECT_EQ(tilt(), held);
    gc->PauseToogle();
    wait(1);
    EXPECT_NEAR(std::fabs(tilt()), std::fabs(held) + 3, kStep * 3);
}

TEST_F(BigOrSmallLeverTest, AtEveryAngleThePansHangUprightInsideTheCardTheHeavierOneLower) {
    enter(50);
    const eng::Rect card = rectOf("BalanceCard");
    const eng::Rect title = rectOf("BalanceTitle");
    const eng::Rect post = rectOf("StandPost");
    for (float degrees = -15; degrees <= 15; degrees += 2.5f) {
        game->Kaldirac->setLocalRotation(degrees < 0 ? degrees + 360 : degrees);
        frames(1);
        const float a = tilt() * 3.14159265f / 180;
        const eng::Rect first = blockOf(game->txt_Weight_1), second = blockOf(game->txt_Weight_2);
        for (const eng::Rect& b : {first, second}) {
            EXPECT_TRUE(b.x >= card.x && b.x + b.w <= card.x + card.w && b.y >= title.y + title.h &&
                        b.y + b.h <= card.y + card.h)
                << "a block leaves the card at " << degrees << " degrees";
            EXPECT_TRUE(b.x + b.w < post.x || b.x > post.x + post.w) << "a block on the stand at " << degrees;
            // Below the lever's lower edge: the distance from its centre line along the normal
            // that points down the screen.
            const eng::Vec2 pivot = rectOf("Kaldirac").center();
            for (float x : {b.x, b.x + b.w}) {
                const float below = (x - pivot.x) * std::sin(a) + (b.y - pivot.y) * std::cos(a);
                EXPECT_GT(below, rectOf("Kaldirac").h * 0.5f) << "a block under the lever at " << degrees;
            }
        }
        EXPECT_TRUE(first.x > second.x + second.w) << "the first weight hangs on the right";
        if (std::fabs(degrees) > 1) {
            EXPECT_EQ(second.y > first.y, degrees > 0) << "the lowered side at " << degrees;
        }
        EXPECT_EQ(game->txt_Weight_1->gameObject().rotation(), 0);
        EXPECT_EQ(game->txt_Weight_2->gameObject().rotation(), 0);
    }
    for (eng::Label* weight : {game->txt_Weight_1, game->txt_Weight_2}) EXPECT_GE(weight->fontSize, 64);
    for (eng::GameObject* o : game->Options) {
        const eng::Rect r = eng::objectCanvasRect(*o);
        EXPECT_TRUE(r.w >= 140 && r.h >= 140) << "a target for a finger";
        EXPECT_GE(r.y, card.y + card.h) << "the buttons sit under the card";
        EXPECT_LE(r.y + r.h, 1920);
    }
}

} // namespace
