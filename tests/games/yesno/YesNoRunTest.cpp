// Whole road-game runs: the stars at the finish, crashes into an obstacle and into a lock without
// a key with what they leave stored, a key opening a whole gate, coins picked up on the way, and
// the first run's hand on the arrows.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Label.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/yesno/ArrowsHint.h"
#include "games/yesno/CarController.h"
#include "games/yesno/YesNoFixture.h"
#include "games/yesno/YesNoGameController.h"
#include "games/yesno/YesNoLevelGenerator.h"
#include "kit/CoinController.h"
#include "model/GameLevel.h"
#include "storage/UserInfoService.h"

namespace {
// Drives the road game from entering a level to the end of a run and checks what the run leaves
// behind. Every test begins with enter(), then opens and answers statements through ask() and
// answer(), and reaches road objects with ahead() and driveInto(). The end of a run shows in the
// static GameManager::IsGameOver. Results are then read back from storage through rows() and
// UserInfoService, not from the running game.
class YesNoRunTest : public YesNoFixture {
protected:
    // Reads the star count back from the animator's parameter, so what the finish plays is checked
    // apart from what it stores.
    int starAnimation() {
        return find("GameController")->getComponent<GameController>()->StarAnimationController->getInteger("star");
    }
    // In these tests each right answer is worth 100 points and leaves the car with a key.
    void rightAnswerThenScore() {
        ask();
        answer(true);
    }
};

TEST_F(YesNoRunTest, StarsAtTheFinishFollowTheShareOfTheMapsCoins) {
    enter();
    struct Case {
        int coins, onMap, stars;
    };
    // The pairs sit on both sides of each limit: 19 of 20 (95%) gives three stars but 18 of 20
    // (90%) two, and 11 of 20 (55%) gives two but 10 of 20 (50%) one. A map without coins gives
    // one star, even with 3 coins collected.
    const Case cases[] = {{20, 20, 3}, {19, 20, 3}, {18, 20, 2}, {11, 20, 2}, {10, 20, 1}, {0, 20, 1}, {0, 0, 1}, {3, 0, 1}};
    for (const Case& c : cases) {
        YesNoLevelGenerator::coinCount = c.onMap;
        CoinController::Coin = c.coins;
        EXPECT_EQ(game->StarCalcutur(), c.stars) << c.coins << " of " << c.onMap;
    }
}

TEST_F(YesNoRunTest, TheFinishStoresTheLevelWithItsStarsAndAddsTheRunToTheUser) {
    enter(EnumOperationType::Minus, 4);
    eng::GameObject* coin = ahead("Coin");
    ASSERT_NE(coin, nullptr);
    driveInto(*coin);
    EXPECT_EQ(find("CoinText")->getComponent<eng::Label>()->text, "1");
    EXPECT_EQ(count("CoinEffect"), 1);
    rightAnswerThenScore();
    eng::GameObject* finish = ahead("Finish");
    ASSERT_NE(finish, nullptr);
    driveInto(*finish);
    ASSERT_TRUE(GameManager::IsGameOver);
    const int stars = game->StarCalcutur();
    auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]->Level, 4);
    EXPECT_EQ(stored[0]->StarCount, stars);
    EXPECT_EQ(stored[0]->BestScore, 100);
    EXPECT_EQ(starAnimation(), stars);
    auto user = UserInfoService().Get(0);
    // The one coin from the road makes 101, so the user held 100 before the run. The right answer
    // goes to the score and adds no gold.
    EXPECT_EQ(user->Gold, 101);
    EXPECT_EQ(user->TotalScore, 100);

    // The run is over: the car stands and no statement opens.
    const float x = car->gameObject().position().x;
    frames(30);
    EXPECT_EQ(car->gameObject().position().x, x);
    // Called directly, without a trigger on the road, so the game itself has to refuse a statement
    // once the run is over.
    game->GenerateQuestion();
    EXPECT_FALSE(game->panelOpen());
}

TEST_F(YesNoRunTest, AnObstacleCrashesTheCarWithoutStarsButTheRunsCoinsAndScoreCount) {
    enter();
    driveInto(*ahead("Coin"));
    rightAnswerThenScore();
    eng::GameObject* obstacle = ahead("Obstacle");
    ASSERT_NE(obstacle, nullptr);
    driveInto(*obstacle);
    ASSERT_TRUE(GameManager::IsGameOver);
    frames(1);
    EXPECT_FALSE(car->gameObject().activeSelf()) << "the car is gone";
    EXPECT_EQ(count("DestroyEffect"), 1);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(find("AgainButton") != nullptr);
    auto user = UserInfoService().Get(0);
    EXPECT_EQ(user->Gold, 101);
    EXPECT_EQ(user->TotalScore, 100);
}

TEST_F(YesNoRunTest, AKeyOpensOneLockAndTheNextLockWithoutAKeyCrashes) {
    enter();
    rightAnswerThenScore();
    rightAnswerThenScore(); // a second right answer still leaves one key
    eng::GameObject* lock = ahead("Lock", 2);
    ASSERT_NE(lock, nullptr);
    driveInto(*lock);
    EXPECT_FALSE(GameManager::IsGameOver);
    // Opening the lock uses up the key, so the two right answers before it cannot open the next
    // gate as well.
    EXPECT_FALSE(car->hasKey);
    EXPECT_FALSE(car->keyIndicator()->activeSelf());
    EXPECT_EQ(count("OpenLockEffect"), 1);

    // A wrong answer before the next gate: no key for it.
    ask();
    answer(false);
    eng::GameObject* next = ahead("Lock", 2);
    ASSERT_NE(next, nullptr);
    driveInto(*next);
    EXPECT_TRUE(GameManager::IsGameOver);
    EXPECT_TRUE(rows().empty());
    auto user = UserInfoService().Get(0);
    // No coin was picked up, so the gold is still 100. The two right answers give 200 points and
    // the wrong one takes none away.
    EXPECT_EQ(user->Gold, 100);
    EXPECT_EQ(user->TotalScore, 200);
}

TEST_F(YesNoRunTest, AKeyOpensTheWholeGateForACarChangingLaneThroughIt) {
    struct Case {
        const char* what;
        bool key;
        int lanes; // -1 up, 1 down, 0 none
        bool crash;
    };
    const Case cases[] = {
        {"up through the gate", true, -1, false},
        {"down through the gate", true, 1, false},
        {"straight through", true, 0, false},
        {"up without a key", false, -1, true},
    };
    for (const Case& c : cases) {
        enter();
        if (c.key) rightAnswerThenScore();
        eng::GameObject* lock = ahead("Lock", 2);
        ASSERT_NE(lock, nullptr);
        const float gateX = lock->position().x;
        // Half way between the lanes as it passes the gate: it touches the middle lane's piece
        // first and then the next lane's.
        car->gameObject().setPosition({gateX - 1, lock->position().y});
        car->target = car->gameObject().position();
        if (c.lanes < 0) car->UpButton();
        if (c.lanes > 0) car->DownButton();
        until([&] { return GameManager::IsGameOver || car->gameObject().position().x > gateX + 2; }, 120);
        EXPECT_EQ(GameManager::IsGameOver, c.crash) << c.what;
        int pieces = 0;
        for (auto& o : builder->gameObject().children())
            pieces += o->name == "Lock" && !o->isDestroyed() && std::fabs(o->position().x - gateX) < 0.5f;
        EXPECT_EQ(pieces, c.crash ? 3 : 0) << c.what << ": the gate opens whole or not at all";
        if (!c.crash) {
            EXPECT_EQ(count("OpenLockEffect"), 1) << c.what;
        }
    }
}

TEST_F(YesNoRunTest, TheFirstRoadRunShowsAHandTappingTheArrowsAndNoLaterRunDoes) {
    auto hand = [this] { return find("ArrowsHint")->getComponent<ArrowsHint>()->Hand; };
    auto near = [this](eng::GameObject& o, const std::string& button) {
        eng::LayoutGroup::layoutAll(*engine);
        const eng::Vec2 d = eng::objectCanvasRect(o).center() - eng::objectCanvasRect(*find(button)).center();
        return d.length() < 150;
    };
    enter();
    EXPECT_FALSE(hand()->activeSelf());
    bool onUp = false, onDown = false;
    for (int i = 0; i < 40; ++i) {
        wait(0.15f);
        if (!hand()->activeSelf()) continue;
        onUp = onUp || near(*hand(), "UpButton");
        onDown = onDown || near(*hand(), "DownButton");
    }
    EXPECT_TRUE(onUp && onDown) << "it points at both arrows";
    EXPECT_FALSE(hand()->activeSelf()) << "and goes after its time";
    EXPECT_EQ(engine->prefs().getInt(ArrowsHint::kShownKey), 1);

    enter();
    for (int i = 0; i < 20; ++i) {
        wait(0.15f);
        EXPECT_FALSE(hand()->activeSelf()) << "shown once";
    }

    // A child who changes lane while it shows has understood.
    engine->prefs().deleteKey(ArrowsHint::kShownKey);
    enter();
    wait(1.5f);
    ASSERT_TRUE(hand()->activeSelf());
    car->UpButton();
    frames(2);
    EXPECT_FALSE(hand()->activeSelf());
}

TEST_F(YesNoRunTest, AQuestionTriggerOpensAStatement) {
    enter();
    eng::GameObject* trigger = ahead("QuestionStart");
    ASSERT_NE(trigger, nullptr);
    driveInto(*trigger);
    EXPECT_TRUE(game->panelOpen());
    EXPECT_NE(game->TextQuestion->text, "");
}

TEST_F(YesNoRunTest, TheRoadIsDrawnAmongTheMapsOfTheLevelPlayed) {
    std::set<int> easy, all;
    for (int k = 0; k < 12; ++k) {
        enter(EnumOperationType::Plus, 5);
        easy.insert(builder->mapNumber);
        enter(EnumOperationType::Plus, 60);
        all.insert(builder->mapNumber);
    }
    EXPECT_EQ(easy, (std::set<int>{1, 2})) << "the two easiest roads up to level 20";
    EXPECT_GT(all.size(), 2u) << "every road from level 51";
}

TEST_F(YesNoRunTest, WithoutAChosenGameTheSceneGoesToTheMainMenu) {
    enter();
    // The scene is loaded again after the reset, so that its start-up runs with no game chosen.
    GameManager::ThisGameType.reset();
    load("YesNo");
    frames(2);
    EXPECT_EQ(activeScene(), "MainMenu");
}
} // namespace
