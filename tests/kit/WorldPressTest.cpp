// The world object under a new press: found through the camera by its tag, and never through a
// widget lying over it or on a finger that is only held down.
#include <string>
#include <vector>

#include "engine/UiFixture.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/world/Camera.h"
#include "kit/WorldPress.h"

using namespace eng;

namespace {

/// Names what each frame's WorldPress found.
class PressLog : public Component {
public:
    std::vector<std::string> hits;
    void update() override {
        Collider2D* hit = WorldPress::pressed(engine(), "Ball");
        hits.push_back(hit ? hit->gameObject().name : "-");
    }
};

class WorldPressTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject& cam = engine.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.addComponent<Camera>();
        engine.physics().setGravity({0, 0});
        log = &engine.createObject("Log").addComponent<PressLog>();
        frames();
    }
    /// A body of radius 0.5 at `at` (world units; the canvas middle is the origin, 100 pixels a unit).
    void body(const std::string& name, Vec2 at, const std::string& tag) {
        GameObject& o = engine.createObject(name);
        o.tag = tag;
        o.setPosition(at);
        o.addComponent<Rigidbody2D>();
        o.addComponent<CircleCollider2D>(0.5f);
    }
    /// The frames' findings from a press at `p` to its release.
    std::vector<std::string> pressAt(Vec2 p) {
        log->hits.clear();
        engine.input().pushPointerDown(p);
        frames();
        frames(); // held down
        engine.input().pushPointerUp(p);
        frames();
        return log->hits;
    }
    PressLog* log = nullptr;
};

TEST_F(WorldPressTest, APressFindsTheTaggedBodyUnderItOnceAndNotThroughAWidget) {
    body("Bubble", {0, 0}, "Ball");
    body("Cloud", {3, 0}, "");
    body("UnderPanel", {0, 7}, "Ball");
    box("Panel", nullptr, {0, 0, 1080, 400});
    frames();

    const std::vector<std::string> once{"Bubble", "-", "-"}, never{"-", "-", "-"};
    EXPECT_EQ(pressAt({540, 960}), once) << "found in the frame of the press only";
    EXPECT_EQ(pressAt({840, 960}), never) << "an untagged body";
    EXPECT_EQ(pressAt({540, 260}), never) << "the panel takes the press";
    EXPECT_EQ(pressAt({200, 1500}), never) << "nothing there";
}

} // namespace
