// Whole collect-game level runs: the start, spawning and object lives, how runs end, their
// stars by lives left, and what is stored.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/collect/CollectFixture.h"
#include "games/collect/CollectGameManager.h"
#include "games/collect/CollectKinds.h"
#include "kit/HeartRow.h"
#include "model/GameLevel.h"
#include "storage/GameTypeService.h"
#include "storage/UserInfoService.h"

namespace {

class CollectRunTest : public CollectFixture {
protected:
    // A result button can be in the scene but hidden, so finding it is not enough; a missing
    // object counts as not active too.
    bool active(const std::string& name) const {
        eng::GameObject* o = engine->find(name);
        return o && o->activeInHierarchy();
    }
};

TEST_F(CollectRunTest, ARunStartsWithFullLivesAFullBarAndAQuestion) {
    enter(1);
    EXPECT_EQ(text("Heal"), "5");
    EXPECT_EQ(game->Hearts->shown(), 5);
    EXPECT_FLOAT_EQ(game->bar->fillAmount(), 1);
    EXPECT_EQ(game->randomLength, 4);
    EXPECT_LT(game->QuestionObj.Id, 4) << "level 1 asks for one of the first four kinds";
    EXPECT_GE(game->count(), 1);
    EXPECT_LE(game->count(), 4);
    EXPECT_EQ(text("QuestionCount"), std::to_string(game->count()));
    EXPECT_EQ(game->ShouldSelectObj->sprite, game->QuestionObj.Sprite);
    EXPECT_TRUE(items().empty()) << "the first launches come after one wait";
}

// The three spawn points wait 0.7, 1.05 and 1.0 seconds between launches, so 2.5 seconds bring 3 +
// 2 + 2 = 7 objects, none of them old enough to have gone.
TEST_F(CollectRunTest, ThreeSpawnPointsLaunchTheLevelsKindsWhichLiveFiveSeconds) {
    enter(3);
    wait(2.5f); // launches at 0.7, 1.4, 2.1 s; 1.05, 2.1 s; 1.0, 2.0 s
    auto flying = items();
    EXPECT_EQ(flying.size(), 7u);
    std::set<std::string> allowed;
    // Level 3 uses the least number of kinds, four, and they are taken from the front of the list.
    for (int k = 0; k < 4; ++k) allowed.insert("Item_" + CollectKinds::list()[static_cast<std::size_t>(k)].picture);
    for (eng::GameObject* o : flying) {
        EXPECT_TRUE(allowed.count(o->name)) << o->name << " on level 3";
        EXPECT_EQ(o->tag, "Ball");
        const eng::Vec2 v = o->getComponent<eng::Rigidbody2D>()->velocity();
        // The push is an impulse, so the speed it gives is the push divided by the mass; x has no
        // random part and can be checked exactly.
        EXPECT_NEAR(v.x, CollectGameManager::kLaunchPush / CollectKinds::kMass, 1e-3f) << "pushed to the right";
    }

    // The first one, launched at 0.7 s, goes at 5.7 s.
    // It has flown farthest to the right.
    eng::Ref<eng::GameObject> first;
    for (eng::GameObject* o : flying)
        if (!first || o->position().x > first->position().x) first = o;
    // 2.5 + 3.1 = 5.6 seconds is just before the end of the first object's life at 5.7, and the
    // next 0.2 seconds go just past it.
    wait(3.1f);
    EXPECT_TRUE(first) << "alive at 5.6 s";
    wait(0.2f);
    EXPECT_FALSE(first) << "gone at 5.8 s";
}

TEST_F(CollectRunTest, SpawningStopsWhilePausedAndGoesOnAfterTheEnd) {
    enter(1);
    wait(1.5f);
    GameController& gc = *find("GameController")->getComponent<GameController>();
    gc.PauseToogle();
    // Counted only after pausing, so that a launch or removal during the next two seconds would
    // show as a different number.
    const std::size_t paused = items().size();
    wait(2);
    EXPECT_EQ(items().size(), paused) << "nothing launched, nothing removed";
    gc.PauseToogle();

    // Five wrong touches use up the five lives, the quickest way to end the run.
    for (int i = 0; i < 5; ++i) touch(false);
    ASSERT_TRUE(GameManager::IsGameOver);
    int launched = 0;
    for (int f = 0; f < 90; ++f) { // the result screen's first 1.5 s
        const std::size_t before = items().size();
        frames(1);
        // Counts frames in which the number grew. Two launches in one frame count once, and a
        // removal in the same frame can hide a launch, so the check below asks for a minimum and
        // not an exact number.
        if (items().size() > before) ++launched;
    }
    EXPECT_GE(launched, 3) << "objects keep coming behind the result screen";
}

// Each right touch takes a sixth off the bar and is worth 10 points and 5 gold, so six give 60
// points and 100 + 30 = 130 gold however many wrong touches came before. Wrong touches only cost
// lives, and so stars: five lives left give three, four or three give two, two or one give one.
TEST_F(CollectRunTest, StarsByLivesLeftWhenTheSixthRightTouchEmptiesTheBar) {
    struct Case {
        int wrongTouches, stars;
    };
    for (const Case c : {Case{0, 3}, Case{1, 2}, Case{2, 2}, Case{3, 1}, Case{4, 1}}) {
        enter(7);
        for (int i = 0; i < c.wrongTouches; ++i) touch(false);
        // Right touches across several questions: the count runs out and new kinds come.
        for (int i = 0; i < 5; ++i) touch(true);
        // Checked before the sixth touch, so a run that ended one touch early would be noticed.
        EXPECT_FALSE(GameManager::IsGameOver) << "after five right touches";
        touch(true);
        ASSERT_TRUE(GameManager::IsGameOver) << "the sixth right touch ends the run";
        EXPECT_FLOAT_EQ(game->bar->fillAmount(), 0);
        EXPECT_EQ(game->starCalcuture(), c.stars) << c.wrongTouches << " wrong touches";
        auto stored = rows();
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0]->Level, 7);
        EXPECT_EQ(stored[0]->StarCount, c.stars) << c.wrongTouches << " wrong touches";
        EXPECT_EQ(stored[0]->BestScore, 60);
        auto user = UserInfoService().Get(0);
        EXPECT_EQ(user->Gold, 130);
        EXPECT_EQ(user->TotalScore, 60);
        EXPECT_TRUE(active("NewGameButton"));
        // A fresh data folder and engine for the next case.
        TearDown();
        // Without the new start, gold and total score would add up from case to case. The last
        // SetUp also leaves a running engine for the TearDown that gtest calls after the test.
        SetUp();
    }
}

// Four wrong touches leave 5 - 4 = 1 life and the fifth takes it. The single right touch still
// pays its 10 points and 5 gold, making 105, but a run without stars writes no level row.
TEST_F(CollectRunTest, TheFifthWrongTouchEndsTheRunWithoutStarsButKeepsTheCoins) {
    enter(2);
    touch(true);
    for (int i = 0; i < 4; ++i) touch(false);
    EXPECT_FALSE(GameManager::IsGameOver);
    EXPECT_EQ(text("Heal"), "1");
    touch(false);
    ASSERT_TRUE(GameManager::IsGameOver);
    EXPECT_EQ(text("Heal"), "0");
    EXPECT_EQ(game->Hearts->shown(), 0);
    EXPECT_TRUE(rows().empty()) << "no stars, nothing stored for the level";
    auto user = UserInfoService().Get(0);
    EXPECT_EQ(user->Gold, 105);
    EXPECT_EQ(user->TotalScore, 10);
    EXPECT_TRUE(active("AgainButton"));
    EXPECT_FALSE(active("NewGameButton"));
}

TEST_F(CollectRunTest, WithoutAGameTypeAndALevelTheSceneStaysIdleAndGoesToTheMainMenu) {
    for (bool typeChosen : {true, false}) {
        SCOPED_TRACE(typeChosen ? "a game type without a level" : "a level without a game type");
        GameManager::ThisGameType.reset();
        GameManager::GameLevel.reset();
        if (typeChosen) {
            for (auto& t : GameTypeService().List())
                if (t->GameTypeId == EnumGameType::CollectGame) GameManager::ThisGameType = t;
        } else {
            GameManager::GameLevel = std::make_shared<GameLevel>();
            GameManager::GameLevel->GameTypeId = EnumGameType::CollectGame;
            GameManager::GameLevel->Level = 3;
        }
        load("Collect");
        CollectGameManager* idle = find("CollectGameManager")->getComponent<CollectGameManager>();
        EXPECT_EQ(idle->count(), 0);
        EXPECT_EQ(idle->randomLength, 0);
        wait(1.5f);
        EXPECT_TRUE(items().empty());
        EXPECT_EQ(activeScene(), "MainMenu");
    }
}

} // namespace
