// Taps on objects standing in the world: the script driver finds a body drawn by its children
// (or not drawn at all) by its collider, and presses where the body is at that frame.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/automation/AutomationDriver.h"
#include "engine/backends/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

using namespace eng;

namespace {

/// Names what a press hit in the world, the way a game picks a body under a finger.
class PressLog : public Component {
public:
    std::vector<std::string> hits;
    void update() override {
        if (!engine().input().pointerDown()) return;
        const Camera* cam = engine().mainCamera();
        Collider2D* c = engine().physics().overlapPoint(cam->canvasToWorld(engine().input().pointerPosition()));
        hits.push_back(c ? c->gameObject().name : "(none)");
    }
};

class WorldTapTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().registerScene("World", 0, [](Scene& s) {
            GameObject& cam = s.createObject("Main Camera");
            cam.tag = "MainCamera";
            cam.addComponent<Camera>();
            s.createObject("Log").addComponent<PressLog>();
        });
        engine.scenes().loadScene("World");
        engine.step(1.0f / 60);
        engine.physics().setGravity({0, 0});
        log = engine.find("Log")->getComponent<PressLog>();
    }
    GameObject& body(const std::string& name, Vec2 at, Vec2 velocity) {
        GameObject& o = engine.createObject(name);
        o.setPosition(at);
        o.addComponent<Rigidbody2D>().setVelocity(velocity);
        o.addComponent<CircleCollider2D>(0.5f);
        return o;
    }
    bool run(const std::string& line) { return driver.execute(line, 1); }

    Engine engine;
    HeadlessBackend backend{1080, 1920};
    std::ostringstream out;
    AutomationDriver driver{engine, backend,
                            [this] {
                                engine.step(1.0f / 60);
                                return true;
                            },
                            out};
    PressLog* log = nullptr;
};

TEST_F(WorldTapTest, ATapHitsAMovingBodyWhereItIsAndItsRectIsItsColliderOnTheCanvas) {
    GameObject& ball = body("Ball", {-3, 0}, {6, 0});
    body("Still", {3, 2}, {0, 0});
    ASSERT_TRUE(run("wait 0.5"));

    const Rect r = objectCanvasRect(ball);
    const Vec2 centre = engine.mainCamera()->worldToCanvas(ball.position());
    EXPECT_NEAR(r.w, 100, 0.5f); // a 1-unit circle, 100 canvas pixels a unit
    EXPECT_NEAR(r.h, 100, 0.5f);
    EXPECT_NEAR(r.center().x, centre.x, 0.5f);
    EXPECT_NEAR(r.center().y, centre.y, 0.5f);

    ASSERT_TRUE(run("tap Ball")) << driver.error();
    ASSERT_TRUE(run("wait 0.5"));
    ASSERT_TRUE(run("tap Ball")) << driver.error();
    ASSERT_TRUE(run("tap Still")) << driver.error();
    EXPECT_EQ(log->hits, (std::vector<std::string>{"Ball", "Ball", "Still"}));
}

} // namespace
