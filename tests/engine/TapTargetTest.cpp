// A script's `tap NAME` on objects that fly through the world: it goes to the one that can be
// seen, and lands on it where it is when the game reads the press.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/backends/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

using namespace eng;

namespace {

/// Picks what is under each press in the world, as a game's touch handling does.
struct Picker : Component {
    std::vector<GameObject*> picked;
    void update() override {
        if (!engine().input().pointerDown()) return;
        const Camera* cam = engine().mainCamera();
        Collider2D* hit = engine().physics().overlapPoint(cam->canvasToWorld(engine().input().pointerPosition()));
        picked.push_back(hit ? &hit->gameObject() : nullptr);
    }
};

class TapTargetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().registerScene("Field", 0, [](Scene& s) {
            GameObject& cam = s.createObject("Main Camera");
            cam.tag = "MainCamera";
            cam.addComponent<Camera>();
            s.createObject("Picker").addComponent<Picker>();
        });
        engine.scenes().loadScene("Field");
        engine.step(kFrame);
        picker = engine.find("Picker")->getComponent<Picker>();
    }

    /// A ball 1.6 units wide named "Ball" at `at`, flying at `velocity` (units per second).
    GameObject& ball(Vec2 at, Vec2 velocity) {
        GameObject& o = engine.createObject("Ball");
        o.setPosition(at);
        SpriteRenderer::addTo(o, {.size = {1.6f, 1.6f}});
        Rigidbody2D& body = o.addComponent<Rigidbody2D>();
        body.setGravityScale(0);
        body.setVelocity(velocity);
        o.addComponent<CircleCollider2D>(0.8f);
        return o;
    }

    bool run(const std::string& line) {
        const bool ok = driver.execute(line, 1);
        EXPECT_TRUE(ok) << driver.error();
        return ok;
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    Engine engine;
    HeadlessBackend backend{1080, 1920};
    std::ostringstream out;
    AutomationDriver driver{engine, backend, [this] {
                                engine.step(kFrame);
                                return true;
                            },
                            out};
    Picker* picker = nullptr;
};

TEST_F(TapTargetTest, ATapGoesToTheFirstMatchOnTheScreenAndHitsItWhileItFlies) {
    ball({-30, 0}, {5, 0});                          // launched long ago, off the screen now
    GameObject& seen = ball({-4, -3}, {6, 9});       // fast, across the screen
    ball({-2, 2}, {0, 0});                           // later in the tree, also on the screen
    run("frames 20");
    ASSERT_TRUE(run("tap Ball"));
    ASSERT_EQ(picker->picked.size(), 1u);
    EXPECT_EQ(picker->picked[0], &seen);
}

TEST_F(TapTargetTest, WithNoneOnTheScreenTheFirstOneIsAimedAt) {
    GameObject& far = ball({-30, 0}, {0, 0});
    ball({30, 0}, {0, 0});
    run("frames 2");
    std::optional<Vec2> at = AutomationDriver::aimAt(engine, "Ball");
    ASSERT_TRUE(at);
    EXPECT_NEAR(at->x, engine.mainCamera()->worldToCanvas(far.position()).x, 0.5f);
    EXPECT_FALSE(AutomationDriver::aimAt(engine, "Nothing"));
}

} // namespace
