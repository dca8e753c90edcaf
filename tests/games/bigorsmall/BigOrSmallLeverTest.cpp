// The lever of the balance game: it shows each pair's lean before that pair's answer is taken
// and never rests on the wrong side, a pause holds it, and the see-saw reads at every angle:
// pans upright, the heavier one lower, nothing overlapping.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/bigorsmall/BigOrSmallController.h"
#include "games/bigorsmall/BigOrSmallFixture.h"

namespace {

class BigOrSmallLeverTest : public BigOrSmallFixture {
protected:
    /// The tilt as a signed angle: positive counter-clockwise (the second weight's side down).
    float tilt() const {
        const float z = game->LeverAngle();
        return z > 180 ? z - 360 : z;
    }
    /// The tilt that fits the pair on screen, the "?" read as the right answer.
    float fitting() const {
        const auto weight = [this](eng::Label* l) { return l->text == "?" ? game->anwers : std::stoi(l->text); };
        return weight(game->txt_Weight_1) < weight(game->txt_Weight_2) ? 15.0f : -15.0f;
    }
    /// The number found stands in place of "?".
    bool revealed() const { return game->txt_Weight_1->text != "?" && game->txt_Weight_2->text != "?"; }
    bool taking() const {
        for (eng::GameObject* o : game->Options)
            if (!o->getComponent<eng::Button>()->interactable) return false;
        return true;
    }
    eng::Rect rectOf(const std::string& name) const { return eng::objectCanvasRect(*find(name)); }
    eng::Rect blockOf(eng::Label* weight) const { return eng::objectCanvasRect(*weight->gameObject().parent()); }
};

TEST_F(BigOrSmallLeverTest, EachPairsLeanShowsBeforeItsAnswerIsTakenAndTheLeverNeverRestsOnTheWrongSide) {
    // Levels whose runs change the heavier side often, a wrong answer now and then.
    std::set<float> rests;
    int changes = 0;
    for (int level : {1, 2, 50}) {
        open(level);
        std::optional<float> last;
        for (int q = 0; !GameManager::IsGameOver; ++q) {
            SCOPED_TRACE("level " + std::to_string(level) + ", question " + std::to_string(q + 1));
            // From the frame the pair shows until its buttons take taps: well under a second.
            int waited = 0;
            while (!taking() && waited < 120) {
                frames(1);
                ++waited;
            }
            ASSERT_TRUE(taking());
            EXPECT_LE(waited, 20) << "frames before the answer is taken";
            EXPECT_FLOAT_EQ(tilt(), fitting()) << "the lever when the buttons light";
            changes += last && tilt() != *last;
            rests.insert(tilt());
            if (q % 2 == 1) {
                game->CheckAnwers(option(false));
                pause();
                EXPECT_FLOAT_EQ(tilt(), fitting()) << "after a wrong answer";
            }
            // The right answer in place of "?": the lever still leans for that pair, which
            // stays until the moment ends.
            game->CheckAnwers(option(true));
            last = tilt();
            for (int f = 0; f < 60 && !GameManager::IsGameOver && revealed(); ++f) {
                ASSERT_FLOAT_EQ(tilt(), fitting()) << "under the number found";
                frames(1);
            }
        }
    }
    EXPECT_EQ(rests, (std::set<float>{-15.0f, 15.0f}));
    EXPECT_GE(changes, 3) << "the heavier side changed between pairs";
}

TEST_F(BigOrSmallLeverTest, APauseHoldsTheLeverMidSwingAndItsAnswerWaitsToo) {
    open(4);
    frames(5);
    const float held = tilt();
    ASSERT_GT(std::fabs(held), 0.5f);
    ASSERT_LT(std::fabs(held), 14.5f) << "mid-swing";
    auto* gc = find("GameController")->getComponent<GameController>();
    gc->PauseToogle();
    wait(2);
    EXPECT_EQ(tilt(), held);
    EXPECT_FALSE(taking());
    gc->PauseToogle();
    wait(0.5f);
    EXPECT_FLOAT_EQ(tilt(), fitting());
    EXPECT_TRUE(taking());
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
