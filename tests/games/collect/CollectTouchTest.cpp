// What a touch on the collect game's field does: a right one collects, a wrong one bursts, and
// touches on nothing, through the panel, while paused or after the end do nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "games/collect/CollectFixture.h"
#include "games/collect/CollectGameItem.h"
#include "games/collect/CollectGameManager.h"
#include "kit/HeartRow.h"

namespace {

// Reads the entered collect level through the game pointer that the base fixture keeps, so each
// helper needs enter() first.
class CollectTouchTest : public CollectFixture {
protected:
    float bar() const { return game->bar->fillAmount(); }
    // Looks the object up on each call, so the result belongs to the scene now loaded. The find is
    // dereferenced unchecked, which needs a level to have been entered.
    GameController& controller() const { return *find("GameController")->getComponent<GameController>(); }
    /// Removes every flying object, so a point can be touched with nothing on it.
    void clearField() {
        // One frame is stepped after the destroys, so the field has run without the objects before
        // a test touches it.
        for (eng::GameObject* o : items()) engine->destroy(*o);
        frames(1);
    }
};

TEST_F(CollectTouchTest, ARightTouchPaysCountsDownDrainsTheBarAndSendsTheObjectToTheBasket) {
    enter(1);
    // With 3 wanted, one right touch leaves 2. A count of 1 would run out here and bring a new
    // question, which would overwrite the count and labels checked below.
    game->count(3);
    // Held as a Ref because frames pass before it is used again; the Ref tests false once the
    // object is gone.
    eng::Ref<eng::GameObject> apple = &place(true, {0, 0});
    const eng::Vec2 basket = game->FollowDestinationObj->position();
    engine->audio().clearPlayLog();
    touchAt({0, 0});

    EXPECT_EQ(text("CoinText"), "5");
    EXPECT_EQ(text("ScoreText"), "10");
    EXPECT_EQ(game->count(), 2);
    EXPECT_EQ(text("QuestionCount"), "2");
    EXPECT_FLOAT_EQ(bar(), 1 - CollectGameManager::kBarStep);
    EXPECT_EQ(game->lives(), 5);
    EXPECT_EQ(plays("Sounds/right"), 1);
    ASSERT_TRUE(apple);
    EXPECT_TRUE(apple->getComponent<CollectGameItem>()->IsTouched);
    EXPECT_EQ(apple->name.rfind("Collected_", 0), 0u) << apple->name;
    EXPECT_TRUE(apple->findChild("Glow")->activeSelf()) << "it shows it was right";

    // Straight to the basket at 10 units a second, whatever physics would have done.
    const float startDistance = (basket - eng::Vec2{0, 0}).length();
    // At 10 units a second, half a second and one extra frame of 1/60 cover about 5.17 units. The
    // tolerance of 0.25 is about one and a half frames of travel.
    wait(0.5f);
    EXPECT_NEAR((basket - apple->position()).length(), startDistance - 10 * (0.5f + 1.0f / 60), 0.25f);
    // Ends only on exact equality, so the flight has to land on the basket's own position and not
    // step past it. The limit of 60 frames turns a missed landing into a failed check instead of
    // an endless loop.
    for (int f = 0; f < 60 && apple->position() != basket; ++f) frames(1);
    EXPECT_EQ(apple->position(), basket);
    frames(1);
    EXPECT_EQ(game->FollowDestinationObj->getComponent<eng::Animator>()->currentState(), "Catch")
        << "the basket hops as it lands";
    wait(1);
    EXPECT_EQ(apple->position(), basket) << "it stays in the basket";

    // Touched again in the basket: it was collected once.
    touchAt(basket);
    // A second collection would have made this 10 coins and left a count of 1.
    EXPECT_EQ(text("CoinText"), "5");
    EXPECT_EQ(game->count(), 2);
    EXPECT_FLOAT_EQ(bar(), 1 - CollectGameManager::kBarStep);
}

TEST_F(CollectTouchTest, TheLastWantedOneAsksANewQuestion) {
    enter(1);
    // One wanted object left means the next right touch uses up the question.
    game->count(1);
    // Clears any announcement already in the scene, so the effect found below can only come from
    // the new question.
    engine->forEachObject([](eng::GameObject& o) {
        if (o.name == "NewObjParticleEffect") o.engine().destroy(o);
    });
    frames(1);
    touch(true);
    // The old count would now be 0, so a value from 1 to 4 shows that another question was drawn.
    // The panel is then compared with that question's own sprite and name.
    EXPECT_GE(game->count(), 1);
    EXPECT_LE(game->count(), 4);
    EXPECT_EQ(text("QuestionCount"), std::to_string(game->count()));
    EXPECT_EQ(game->ShouldSelectObj->sprite, game->QuestionObj.Sprite);
    EXPECT_EQ(text("QuestionName"), game->QuestionObj.Name);
    eng::GameObject* effect = game->ShouldSelectObj->gameObject().findChild("NewObjParticleEffect");
    ASSERT_NE(effect, nullptr) << "the new kind is announced on the panel";
    EXPECT_EQ(effect->localPosition(), (eng::Vec2{0, 0}));
}

TEST_F(CollectTouchTest, AWrongTouchBurstsTheObjectAndCostsALife) {
    enter(1);
    const int wanted = game->count();
    eng::Ref<eng::GameObject> other = &place(false, {1, -2});
    engine->audio().clearPlayLog();
    touchAt({1, -2});

    EXPECT_EQ(game->lives(), 4);
    EXPECT_EQ(text("Heal"), "4");
    EXPECT_EQ(game->Hearts->shown(), 4);
    EXPECT_EQ(game->count(), wanted);
    EXPECT_EQ(text("CoinText"), "0");
    EXPECT_FLOAT_EQ(bar(), 1);
    EXPECT_EQ(plays("Sounds/wrong"), 1);
    ASSERT_TRUE(other);
    // The object is moved away at once but not yet destroyed, while the burst effect appears at
    // the touched point (1, -2).
    EXPECT_EQ(other->position(), CollectGameItem::kOutOfSight);
    EXPECT_EQ(other->name.rfind("Burst_", 0), 0u) << other->name;
    eng::GameObject* burst = find("destroyffect");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->position(), (eng::Vec2{1, -2}));

    // The two waits bracket the two second mark: at 1.9 seconds the Ref still holds, at 2.1 it
    // must be empty.
    wait(1.9f);
    EXPECT_TRUE(other) << "still there while its sound plays";
    wait(0.2f);
    EXPECT_FALSE(other) << "removed two seconds after the burst";
}

TEST_F(CollectTouchTest, TouchesThatMustDoNothing) {
    // A finger on a point of the world, or (where the pause menu or the result screen would
    // take the finger first) the touch handed to the rules directly.
    struct Touch {
        // Used only when collider is null; otherwise the collider goes straight to touchBall and
        // no point is touched.
        eng::Vec2 at{};
        eng::Collider2D* collider = nullptr;
    };
    struct Case {
        const char* what;
        std::function<Touch()> arrange;
    };
    auto wantedCollider = [this] { return place(true, {2, 0}).getComponent<eng::Collider2D>(); };
    const Case cases[] = {
        {"empty space", [] { return Touch{.at = {2, 0}}; }},
        {"a collider not tagged Ball",
         [this] {
             // Placed exactly under the touch and given no tag, so the touch meets a collider and
             // the tag alone decides.
             eng::GameObject& o = engine->createObject("Cloud");
             o.setPosition({2, 0});
             o.addComponent<eng::CircleCollider2D>(0.8f);
             return Touch{.at = {2, 0}};
         }},
        {"an object behind the question panel",
         [this] {
             const eng::Rect panel = eng::objectCanvasRect(*find("QuestionPanel"));
             // The panel is measured in canvas units and objects live in world units, so its
             // centre is converted. The wanted object then lies right behind it and would count if
             // the touch got through.
             const eng::Vec2 at = engine->mainCamera()->canvasToWorld(panel.center());
             place(true, at);
             return Touch{.at = at};
         }},
        {"a wanted object while paused",
         [&] {
             // The object is placed before the pause begins, and its collider skips the pause
             // menu, so the rules themselves must refuse it.
             Touch touch{.collider = wantedCollider()};
             controller().PauseToogle();
             return touch;
         }},
        {"a wanted object after the end",
         [&] {
             // A level starts with 5 lives and a wrong touch costs one, so five of them end the
             // run without draining the bar.
             for (int i = 0; i < 5; ++i) touch(false);
             EXPECT_TRUE(GameManager::IsGameOver);
             return Touch{.collider = wantedCollider()};
         }},
    };
    for (const Case& c : cases) {
        enter(1);
        clearField();
        const Touch touch = c.arrange();
        // Read after arrange, because the case that ends the run spends all its lives there.
        const int count = game->count(), lives = game->lives();
        const std::string coins = text("CoinText");
        if (touch.collider) game->touchBall(*touch.collider);
        else touchAt(touch.at);
        EXPECT_EQ(game->count(), count) << c.what;
        EXPECT_EQ(game->lives(), lives) << c.what;
        EXPECT_EQ(text("CoinText"), coins) << c.what;
        EXPECT_FLOAT_EQ(bar(), 1) << c.what;
        // Looks at every item in the scene, since a case such as the panel one hands back no
        // pointer to the object it placed.
        engine->forEachObject([&](eng::GameObject& o) {
            if (auto* item = o.getComponent<CollectGameItem>()) {
                EXPECT_FALSE(item->IsTouched) << c.what;
            }
        });
    }
}

TEST_F(CollectTouchTest, WhilePausedThePauseMenuTakesTheTouchAndAfterItTouchesCountAgain) {
    enter(1);
    // Starting from 4, the one touch that counts gives 3 and cannot use up the question.
    game->count(4);
    controller().PauseToogle();
    // Below the pause menu's buttons, on its dimmed layer.
    const eng::Vec2 at{2, -6};
    place(true, at);
    touchAt(at);
    EXPECT_EQ(game->count(), 4);
    controller().PauseToogle();
    // The same point must hit the same object as before, so only the end of the pause explains the
    // change.
    touchAt(at);
    EXPECT_EQ(game->count(), 3);
}

} // namespace
