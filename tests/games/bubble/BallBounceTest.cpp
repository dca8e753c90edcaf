// One bubble's motion inside the screen edges: its speed kept between 2 and its greatest speed,
// the reflection of a bounce, the burst on the fourth edge bounce, and bubbles bumping into
// each other without counting it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody2D.h"
#include "games/bubble/BallBounce.h"
#include "games/bubble/BubbleTemplates.h"
#include "kit/SceneSetup.h"
#include "kit/ScreenEdgeColliders.h"
#include "support/GameFixture.h"

namespace {

using eng::Vec2;

class BallBounceTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine->scenes().registerScene("BounceBox", 50, [](eng::Scene& scene) {
            SceneSetup::camera(scene);
            scene.createObject("ScreenEdgeColliders").addComponent<ScreenEdgeColliders>();
        });
        load("BounceBox");
    }

    /// A digit bubble at `at` moving at `velocity`, `fastest` its greatest speed.
    BallBounce& bubble(Vec2 at, Vec2 velocity, float fastest = 4, float slowest = 3) {
        eng::GameObject& o = engine->instantiate(BubbleTemplates::bubble(EnumOperationType::None, {}));
        o.setPosition(at);
        auto* ball = o.getComponent<BallBounce>();
        ball->speed = fastest;
        ball->minVelocity = slowest;
        o.getComponent<eng::Rigidbody2D>()->setVelocity(velocity);
        frames(1);
        return *ball;
    }
    static float speedOf(const BallBounce& b) { return b.rb->velocity().length(); }
};

TEST_F(BallBounceTest, SpeedIsKeptBetweenTwoAndTheGreatestAndABubbleAtRestStays) {
    struct Case {
        Vec2 velocity;
        float expected;
    };
    const Case cases[] = {{{10, 0}, 4}, {{0, -3}, 3}, {{0.6f, 0.8f}, 2}, {{0, 0}, 0}};
    const Vec2 places[] = {{-3, 3}, {3, 3}, {-3, -3}, {3, -3}};
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        BallBounce& b = bubble(places[i], c.velocity);
        frames(2);
        EXPECT_NEAR(speedOf(b), c.expected, 1e-4) << c.velocity.x << "," << c.velocity.y;
    }
}

TEST_F(BallBounceTest, ABounceReflectsTheLastVelocityAtLeastMinVelocityFast) {
    BallBounce& b = bubble({0, 0}, {0, 0}, 100, 10);
    b.lastFrameVelocity = {12, -16};
    b.Bounce({0, 1});
    EXPECT_NEAR(b.rb->velocity().x, 12, 1e-4);
    EXPECT_NEAR(b.rb->velocity().y, 16, 1e-4);

    // Slower than minVelocity, and straight at the wall: the zero component gets a nudge.
    b.lastFrameVelocity = {3, 0};
    b.Bounce({-1, 0});
    EXPECT_NEAR(b.rb->velocity().x, -10, 1e-4);
    EXPECT_LE(std::fabs(b.rb->velocity().y), 5.0f);
}

TEST_F(BallBounceTest, TheFourthBounceOffAnEdgeBurstsTheBubble) {
    BallBounce& b = bubble({0, 0}, {9, 0}, 9, 8);
    eng::Ref<eng::GameObject> alive(&b.gameObject());
    int seen = 0;
    for (int frame = 0; frame < 600 && alive; ++frame) {
        frames(1);
        if (!alive) break;
        EXPECT_LE(b.BounceCount, seen + 1) << "one bounce at a time";
        seen = b.BounceCount;
    }
    EXPECT_EQ(seen, 3) << "alive through three bounces";
    EXPECT_FALSE(alive) << "burst on the fourth bounce";
    EXPECT_NE(find("BubbleBurst"), nullptr);
}

TEST_F(BallBounceTest, BubblesBumpingIntoEachOtherDoNotCountItAsABounce) {
    BallBounce& left = bubble({-2, 0}, {3, 0});
    BallBounce& right = bubble({2, 0}, {-3, 0});
    wait(0.8f);
    EXPECT_EQ(left.BounceCount, 0);
    EXPECT_EQ(right.BounceCount, 0);
    EXPECT_LT(left.rb->velocity().x, 0) << "they bumped apart";
    EXPECT_GT(right.rb->velocity().x, 0);
}

} // namespace
