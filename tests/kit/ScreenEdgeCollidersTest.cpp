// Screen corners through the main camera, the logged failures, and the bullet-removing edge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/world/Camera.h"
#include "kit/ScreenEdgeColliders.h"

using namespace eng;

namespace {

// Checks the screen corners worked out from the main camera, the edge collider built from them,
// and the removal of tagged objects that touch it. The corners are static and outlive each engine,
// so SetUp writes this value into all four, and a corner that still holds it was left alone. They
// are set either by calling ReCameraCollider or by the component's first frame. The last test then
// lets physics carry a body into the edge.
const Vec2 kEarlier{7, 8};

class ScreenEdgeCollidersTest : public ::testing::Test {
protected:
    // The corners are static: start each test from known, recognisable values.
    void SetUp() override {
        ScreenEdgeColliders::bottomLeft = ScreenEdgeColliders::topLeft = kEarlier;
        ScreenEdgeColliders::topRight = ScreenEdgeColliders::bottomRight = kEarlier;
    }
    /// Orthographic at the origin, spanning x -5..5 and y -3..3.
    Camera& addCamera() { return addCamera(engine); }
    // Half the height is orthographicSize, 3, and half the width is 3 * 1000 / 600 = 5. The tag is
    // what makes this the main camera. The method is static and takes the engine, so a test with
    // its own engine can use it too.
    static Camera& addCamera(Engine& e) {
        GameObject& o = e.createObject("Main Camera");
        o.tag = "MainCamera";
        auto& cam = o.addComponent<Camera>();
        cam.orthographicSize = 3;
        cam.pixelWidth = 1000;
        cam.pixelHeight = 600;
        return cam;
    }
    // Each frame is as long as the fixed time step, so frames and physics steps keep pace.
    void run(int steps) {
        for (int i = 0; i < steps; ++i) engine.step(engine.time().fixedDeltaTime());
    }

    Engine engine;
};

TEST_F(ScreenEdgeCollidersTest, OrthographicCameraGivesTheScreenCornersWithTheBottomRaisedByTwo) {
    addCamera();
    ScreenEdgeColliders::ReCameraCollider(engine);
    // The bottom edge of the view is at -3 and is raised by 2 to -1, while the top stays at 3.
    EXPECT_EQ(ScreenEdgeColliders::bottomLeft, (Vec2{-5, -1}));
    EXPECT_EQ(ScreenEdgeColliders::topLeft, (Vec2{-5, 3}));
    EXPECT_EQ(ScreenEdgeColliders::topRight, (Vec2{5, 3}));
    EXPECT_EQ(ScreenEdgeColliders::bottomRight, (Vec2{5, -1}));
}

TEST_F(ScreenEdgeCollidersTest, MissingOrPerspectiveCameraLogsItsLineAndKeepsTheEarlierCorners) {
    struct Case { bool camera; std::string line; };
    for (const Case& t : std::vector<Case>{
             {false, "Camera.main not found, failed to create edge colliders"},
             {true, "Camera.main is not Orthographic, failed to create edge colliders"}}) {
        SCOPED_TRACE(t.line);
        // Each case has its own engine, so the first really has no main camera and the second has
        // only the perspective one.
        Engine local;
        if (t.camera) {
            GameObject& o = local.createObject("Main Camera");
            o.tag = "MainCamera";
            o.addComponent<Camera>().orthographic = false;
        }
        LogCapture capture;
        ScreenEdgeColliders::ReCameraCollider(local);
        EXPECT_EQ(capture.count(t.line), 1);
        // One line in all, so a failure logs its own message and not the other one as well.
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(ScreenEdgeColliders::bottomLeft, kEarlier);
        EXPECT_EQ(ScreenEdgeColliders::topLeft, kEarlier);
        EXPECT_EQ(ScreenEdgeColliders::topRight, kEarlier);
        EXPECT_EQ(ScreenEdgeColliders::bottomRight, kEarlier);
    }
}

TEST_F(ScreenEdgeCollidersTest, FirstFrameSetsTheObjectsEdgeColliderToTheClosedChainOfCorners) {
    addCamera();
    GameObject& edges = engine.createObject("Edges");
    // Added before ScreenEdgeColliders, so that the component finds a collider to reuse on its
    // first frame.
    auto& existing = edges.addComponent<EdgeCollider2D>();
    edges.addComponent<ScreenEdgeColliders>();
    run(1);
    EXPECT_EQ(edges.getComponents<EdgeCollider2D>().size(), 1u) << "the edge collider already there is reused";
    // Four corners give five points: an edge collider is an open chain, so the first corner is
    // repeated to close it.
    EXPECT_EQ(existing.points(), (std::vector<Vec2>{{-5, -1}, {-5, 3}, {5, 3}, {5, -1}, {-5, -1}}));

    GameObject& bare = engine.createObject("Bare");
    bare.addComponent<ScreenEdgeColliders>();
    // Without a collider on the object, the component has to add one itself.
    run(1);
    ASSERT_NE(bare.getComponent<EdgeCollider2D>(), nullptr);
    EXPECT_EQ(bare.getComponent<EdgeCollider2D>()->points().size(), 5u);
}

TEST_F(ScreenEdgeCollidersTest, OnlyObjectsTaggedExactlyBulletAreDestroyedOnTouchingTheEdge) {
    struct Case { std::string tag; bool trigger; bool destroyed; };
    // A bullet must go whether its collider is solid or a trigger, and the lower-case tag shows
    // that the comparison minds case.
    for (const Case& t : std::vector<Case>{{"Bullet", false, true}, {"Bullet", true, true},
                                           {"bullet", false, false}, {"Enemy", false, false}}) {
        SCOPED_TRACE(t.tag + (t.trigger ? " (trigger)" : ""));
        Engine local;
        addCamera(local);
        local.createObject("Edges").addComponent<ScreenEdgeColliders>();

        GameObject& shot = local.createObject("shot");
        shot.tag = t.tag;
        // A height of 1 lies between the raised bottom at -1 and the top at 3. Without gravity the
        // shot flies level, and its rim meets the right edge at x = 5 after 4.75 / 20, about 0.24
        // seconds.
        shot.setPosition({0, 1});
        auto& rb = shot.addComponent<Rigidbody2D>();
        rb.setGravityScale(0);
        rb.setVelocity({20, 0});
        shot.addComponent<CircleCollider2D>(0.25f).isTrigger = t.trigger;
        // The Ref turns false once the object is destroyed, whereas the plain reference must not
        // be used after that.
        Ref<GameObject> ref(&shot);
        for (int i = 0; i < 30; ++i) local.step(local.time().fixedDeltaTime());
        EXPECT_EQ(!ref, t.destroyed);
        if (ref) {
            EXPECT_LT(ref->position().x, 5.0f) << "a solid shot bounces back inside";
        }
    }
}

} // namespace
