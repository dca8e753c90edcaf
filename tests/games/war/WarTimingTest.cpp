// The war game's figures asked to act again at the frame their motion has just ended: an enemy
// that attacks again is not frozen, the hero's same motion fires again, and a wrong answer
// whose shot has not landed still costs the third star.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "flow/GameManager.h"
#include "games/war/BaseEnemy.h"
#include "games/war/EnemyController.h"
#include "games/war/Player.h"
#include "games/war/WarFixture.h"
#include "games/war/WarGameController.h"
#include "model/GameLevel.h"

namespace {

class WarTimingTest : public WarFixture {
protected:
    /// The field emptied and one enemy standing idle at `place` (0 nearest the hero); returns it.
    BaseEnemy& loneEnemy(int place = 0) {
        for (auto& child : enemies->gameObject().children()) engine->destroy(*child);
        frames(1);
        for (int i = 0; i <= place; ++i) enemies->CreateEnemy();
        for (int i = 0; i < place; ++i) engine->destroy(*enemies->gameObject().child(i));
        frames(30); // past its appearing
        EXPECT_EQ(enemies->EnemyCount(), 1);
        return *enemies->gameObject().child(0)->getComponent<BaseEnemy>();
    }
    int hits() const { return player() ? player()->InstantHeal() == 0 ? 0 : 5 - player()->InstantHeal() : 5; }
};

class WarEnemyAgainTest : public WarTimingTest, public ::testing::WithParamInterface<int> {};

// The attack clip fires at 0.25 s, raises StopAttackAnimation at 0.65 s (frame 39) and ends at
// 0.7 s (frame 42); 36 frames is the soonest a second wrong answer can come after the answer
// moment, 5 frames asks in the middle of the attack.
TEST_P(WarEnemyAgainTest, AnEnemyAskedAgainAroundTheEndOfItsAttackFiresEachTimeAndReturnsToIdle) {
    enter(EnumOperationType::Plus, 5);
    BaseEnemy& enemy = loneEnemy();
    auto* anim = enemy.getComponent<eng::Animator>();
    enemy.BeforeAttack();
    frames(GetParam());
    enemy.BeforeAttack();
    ASSERT_TRUE(until([this] { return hits() == 2; })) << "the second attack never came";
    ASSERT_TRUE(until([anim] { return anim->currentState() == "Idle"; })) << "the enemy stays frozen in its attack";
    enemy.BeforeAttack();
    EXPECT_TRUE(until([this] { return hits() == 3; })) << "a later attack is swallowed";
}

INSTANTIATE_TEST_SUITE_P(GapInFrames, WarEnemyAgainTest, ::testing::Values(5, 36, 38, 39, 40, 41, 43));

class WarHeroAgainTest : public WarTimingTest, public ::testing::WithParamInterface<int> {};

TEST_P(WarHeroAgainTest, TheSameMotionAskedForTheFrameAfterItsIdleEventFiresAgain) {
    const int motion = GetParam();
    const int shotsPerMotion[] = {1, 1, 2, 3};
    enter(EnumOperationType::Plus, 5);
    loneEnemy();
    eng::Animator* anim = playerAnimator();
    int shots = 0;
    anim->onEvent("FireLeft", [&shots] { ++shots; });
    anim->onEvent("FireRight", [&shots] { ++shots; });
    auto fire = [this, motion] {
        Player* hero = player();
        switch (motion) {
        case 1: hero->BeforeFire1(); break;
        case 2: hero->BeforeFire2(); break;
        case 3: hero->BeforeFire3(); break;
        default: hero->BeforeFire4(); break;
        }
    };
    fire();
    frames(1);
    ASSERT_TRUE(until([anim] { return anim->getInteger("condition") == 0; })) << "the motion never ended";
    EXPECT_EQ(anim->currentState(), "Fire" + std::to_string(motion)) << "not yet back to Idle";
    fire();
    frames(1);
    ASSERT_TRUE(until([anim] { return anim->getInteger("condition") == 0; }));
    EXPECT_EQ(shots, 2 * shotsPerMotion[motion - 1]);
    frames(2);
    EXPECT_EQ(anim->currentState(), "Idle");
}

INSTANTIATE_TEST_SUITE_P(Motions, WarHeroAgainTest, ::testing::Values(1, 2, 3, 4));

TEST_F(WarTimingTest, AWrongAnswerWhoseShotHasNotLandedCostsTheThirdStar) {
    enter(EnumOperationType::Plus, 5);
    for (int i = 0; i < 4; ++i) {
        answer(true);
        settle();
    }
    // From the second place the shot takes 0.7 s to land.
    loneEnemy(1);
    answer(false);
    answer(true); // as soon as the answer moment lets it, before the enemy's shot lands
    ASSERT_TRUE(GameManager::IsGameOver);
    EXPECT_EQ(player()->InstantHeal(), 0) << "the hero was not hit yet";
    auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->StarCount, 2);
}

TEST_F(WarTimingTest, AWrongAnswerWhoseEnemyFallsBeforeItFiresCostsTheThirdStar) {
    enter(EnumOperationType::Plus, 5);
    loneEnemy();
    answer(false);
    // The hero's shot takes the attacker before its own shot leaves.
    for (auto& child : enemies->gameObject().children()) engine->destroy(*child);
    settle();
    for (int i = 0; i < 5; ++i) {
        answer(true);
        settle();
    }
    EXPECT_EQ(player()->InstantHeal(), 0) << "never hit";
    auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->StarCount, 2);
}

} // namespace
