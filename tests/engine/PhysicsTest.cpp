// Physics the games rely on: contact events with normals on both sides, triggers, queries,
// destroying from handlers, edge loops, kinematic moves and rigidbody settings.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"

using namespace eng;

namespace {

// Steps an engine with small scenes and judges the physics by the events, positions and query
// results that come out. A ContactLog on an object keeps a copy of each enter event it receives,
// so a test can run many steps first and count or inspect the events afterwards. The fixture
// builds boxes and balls with a log attached and gives each test its own engine. Objects built
// without a body type get a collider but no rigidbody, and serve as fixed scenery.
struct ContactLog : Component {
    std::vector<Collision2D> collisions;
    std::vector<Collision2D> triggers;
    // Optional reaction of one test; it runs after the event has been stored, so the event counts
    // even when the reaction destroys an object.
    std::function<void(const Collision2D&)> onHit;
    void onCollisionEnter(const Collision2D& c) override {
        collisions.push_back(c);
        if (onHit) onHit(c);
    }
    void onTriggerEnter(const Collision2D& c) override { triggers.push_back(c); }
};

// Each failure message also prints the other coordinate, so one failed axis still shows the whole
// vector.
void expectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "y " << actual.y;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "x " << actual.x;
}

class PhysicsTest : public ::testing::Test {
protected:
    /// One fixed step per frame.
    void run(int steps) {
        for (int i = 0; i < steps; ++i) engine.step(engine.time().fixedDeltaTime());
    }
    // Leaving body empty adds no Rigidbody2D, which makes the box immovable; the position is its
    // centre, so a ground of height 1 at y 0 has its top at 0.5.
    GameObject& boxAt(const std::string& name, Vec2 position, Vec2 size, std::optional<BodyType> body = {}) {
        GameObject& o = engine.createObject(name);
        o.setPosition(position);
        if (body) o.addComponent<Rigidbody2D>(*body);
        o.addComponent<BoxCollider2D>(size);
        o.addComponent<ContactLog>();
        return o;
    }
    GameObject& ballAt(const std::string& name, Vec2 position, float radius, std::optional<BodyType> body = {}) {
        GameObject& o = engine.createObject(name);
        o.setPosition(position);
        if (body) o.addComponent<Rigidbody2D>(*body);
        o.addComponent<CircleCollider2D>(radius);
        o.addComponent<ContactLog>();
        return o;
    }
    // Dereferences without a check, so it may be used only on objects that carry a ContactLog, as
    // those from boxAt and ballAt do.
    static ContactLog& log(GameObject& o) { return *o.getComponent<ContactLog>(); }

    Engine engine;
};

TEST_F(PhysicsTest, FallingBoxAndGroundEachGetOneEnterNamingTheOtherWithANormalTowardsThemselves) {
    // Box2D's fixture order follows creation order, so both orders exercise both normal flips.
    for (bool groundFirst : {true, false}) {
        SCOPED_TRACE(groundFirst ? "ground created first" : "box created first");
        Engine local; // a fresh world per order
        // The reference return type has to be spelled out, since a deduced one would be a
        // GameObject by value.
        auto makeGround = [&]() -> GameObject& {
            GameObject& g = local.createObject("ground");
            g.addComponent<BoxCollider2D>(Vec2{10, 1});
            g.addComponent<ContactLog>();
            return g;
        };
        auto makeBox = [&]() -> GameObject& {
            GameObject& b = local.createObject("box");
            b.setPosition({0.3f, 3});
            b.addComponent<Rigidbody2D>();
            b.addComponent<BoxCollider2D>();
            b.addComponent<ContactLog>();
            return b;
        };
        GameObject* ground = groundFirst ? &makeGround() : nullptr;
        GameObject& box = makeBox();
        // Creates the ground only now if it was not made before the box, which gives the second
        // creation order.
        if (!ground) ground = &makeGround();
        for (int i = 0; i < 150; ++i) local.step(local.time().fixedDeltaTime());

        auto& onGround = ground->getComponent<ContactLog>()->collisions;
        auto& onBox = box.getComponent<ContactLog>()->collisions;
        ASSERT_EQ(onGround.size(), 1u);
        ASSERT_EQ(onBox.size(), 1u);
        EXPECT_EQ(onGround[0].collider, box.getComponent<BoxCollider2D>());
        EXPECT_EQ(onGround[0].gameObject, &box);
        EXPECT_EQ(onGround[0].rigidbody, box.getComponent<Rigidbody2D>());
        EXPECT_EQ(onGround[0].ownCollider, ground->getComponent<BoxCollider2D>());
        // A normal points towards the object that receives the event: down for the ground, up for
        // the box.
        expectNear(onGround[0].normal, {0, -1});
        EXPECT_EQ(onBox[0].collider, ground->getComponent<BoxCollider2D>());
        EXPECT_EQ(onBox[0].gameObject, ground);
        // The ground has only a collider, so the box is told of no rigidbody.
        EXPECT_EQ(onBox[0].rigidbody, nullptr);
        expectNear(onBox[0].normal, {0, 1});
        EXPECT_GE(onBox[0].contactCount, 1);
        // The ground is 1 high around y 0, so the two touch at its top, 0.5.
        EXPECT_NEAR(onBox[0].point.y, 0.5f, 0.05f);
        EXPECT_LT(onBox[0].relativeVelocity.y, -1.0f) << "the approach speed, before the contact was resolved";
        // The same approach seen from the ground, hence the opposite sign.
        EXPECT_GT(onGround[0].relativeVelocity.y, 1.0f);
        // The resting box was written back into its object.
        expectNear(box.position(), {0.3f, 1.0f}, 0.05f);
        EXPECT_NEAR(box.rotation(), 0.0f, 0.5f);
    }
}

TEST_F(PhysicsTest, TriggerReportsEnterOnBothSidesWithoutNormalAndLetsTheBodyThrough) {
    GameObject& gate = boxAt("gate", {0, 0}, {4, 1});
    gate.getComponent<BoxCollider2D>()->isTrigger = true;
    GameObject& ball = ballAt("ball", {0, 3}, 0.25f, BodyType::Dynamic);
    run(80);
    ASSERT_EQ(log(gate).triggers.size(), 1u);
    ASSERT_EQ(log(ball).triggers.size(), 1u);
    EXPECT_TRUE(log(gate).collisions.empty());
    EXPECT_TRUE(log(ball).collisions.empty());
    EXPECT_EQ(log(gate).triggers[0].gameObject, &ball);
    EXPECT_EQ(log(ball).triggers[0].collider, gate.getComponent<BoxCollider2D>());
    // A trigger only reports the overlap; with no contact resolved there is no direction and no
    // contact point to give.
    EXPECT_EQ(log(ball).triggers[0].normal, Vec2{});
    EXPECT_EQ(log(ball).triggers[0].contactCount, 0);
    // The gate reaches down to -0.5, so a ball below -2 has passed right through it.
    EXPECT_LT(ball.position().y, -2.0f);
}

TEST_F(PhysicsTest, CollidersOutsideEachOthersMaskPassThroughAndAMaskChangedLaterTakesEffect) {
    GameObject& floor = boxAt("floor", {0, 0}, {6, 1});
    GameObject& ghost = ballAt("ghost", {-1, 2}, 0.25f, BodyType::Dynamic);
    GameObject& ball = ballAt("ball", {1, 2}, 0.25f, BodyType::Dynamic);
    ghost.getComponent<CircleCollider2D>()->category = 0x0002;
    // This leaves every category bit set except the ghost's, giving 0xFFFD. The ghost's own mask
    // is untouched, so a refusal by one side is enough to let the pair pass.
    floor.getComponent<BoxCollider2D>()->mask = 0xFFFF & ~0x0002;
    run(60);
    EXPECT_TRUE(log(ghost).collisions.empty());
    EXPECT_LT(ghost.position().y, -1.0f) << "fell through the floor";
    ASSERT_EQ(log(ball).collisions.size(), 1u);
    // Resting on the floor puts the ball's centre at 0.5 + 0.25 = 0.75.
    EXPECT_GT(ball.position().y, 0.4f);

    // Opening the mask again stops the next one that falls on it.
    floor.getComponent<BoxCollider2D>()->mask = 0xFFFF;
    ghost.setPosition({-1, 2});
    // The ghost has been falling all along; without this it would hit the floor with the speed
    // gathered so far.
    ghost.getComponent<Rigidbody2D>()->setVelocity({0, 0});
    run(60);
    // Still one in total, because passing through the floor earlier recorded nothing.
    EXPECT_EQ(log(ghost).collisions.size(), 1u);
    EXPECT_GT(ghost.position().y, 0.4f);
}

TEST_F(PhysicsTest, PointAndRayQueriesFindTheRightColliderBeforeAnyStepAndSkipInactiveOnes) {
    GameObject& a = boxAt("a", {0, 0}, {1, 1});
    GameObject& b = ballAt("b", {5, 0}, 1);
    GameObject& c = boxAt("c", {10, 0}, {1, 1});
    c.setActive(false);
    GameObject& d = boxAt("d", {15, 0}, {1, 1});
    d.getComponent<BoxCollider2D>()->isTrigger = true;
    GameObject& e = boxAt("e", {0, 0}, {0.5f, 0.5f}); // over a, added later
    // Asking for the base class finds the box or circle collider, whichever the object has.
    auto* ca = a.getComponent<Collider2D>();
    auto* cb = b.getComponent<Collider2D>();
    auto* cc = c.getComponent<Collider2D>();
    auto* cd = d.getComponent<Collider2D>();
    auto* ce = e.getComponent<Collider2D>();

    struct PointCase { Vec2 at; Collider2D* expected; };
    // The point (0.4, 0.4) lies in a, which reaches 0.5, but outside e, which reaches 0.25. At (0,
    // 0) both match and the one added later wins. The trigger d is found like a solid collider,
    // while the inactive c is not.
    for (const PointCase& t : std::vector<PointCase>{{{0.4f, 0.4f}, ca}, {{0, 0}, ce}, {{5.5f, 0.5f}, cb},
                                                     {{10, 0}, nullptr}, {{15, 0}, cd}, {{2.5f, 0}, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "point " << t.at.x << "," << t.at.y);
        EXPECT_EQ(engine.physics().overlapPoint(t.at), t.expected);
    }

    struct RayCase { Vec2 origin, direction; float distance; Collider2D* expected; Vec2 point, normal; float hitDistance; };
    // Directions need not have unit length, and distances are in world units: from (5, 4) along
    // (0, -3) the ball's top at y 1 is 3 away, not 1. A ray of no length reports the collider
    // around its origin, with a zero normal and distance 0.
    for (const RayCase& t : std::vector<RayCase>{
             {{-5, 0.1f}, {1, 0}, 20, ca, {-0.5f, 0.1f}, {-1, 0}, 4.5f},
             {{2.5f, 0}, {1, 0}, 100, cb, {4, 0}, {-1, 0}, 1.5f},
             {{5, 4}, {0, -3}, 10, cb, {5, 1}, {0, 1}, 3},
             {{7, 0}, {1, 0}, 5, nullptr, {}, {}, 0}, // c is inactive, d out of reach
             {{7, 0}, {2, 0}, 10, cd, {14.5f, 0}, {-1, 0}, 7.5f},
             {{5, 0.5f}, {0, 0}, 0, cb, {5, 0.5f}, {}, 0},
             {{5, 0.5f}, {1, 0}, 0, cb, {5, 0.5f}, {}, 0},
             {{10, 0}, {0, 0}, 0, nullptr, {}, {}, 0},
         }) {
        SCOPED_TRACE(testing::Message() << "ray from " << t.origin.x << "," << t.origin.y);
        RaycastHit hit = engine.physics().raycast(t.origin, t.direction, t.distance);
        EXPECT_EQ(hit.collider, t.expected);
        EXPECT_EQ(static_cast<bool>(hit), t.expected != nullptr);
        // A miss has no point, normal or distance worth comparing.
        if (!hit) continue;
        expectNear(hit.point, t.point);
        expectNear(hit.normal, t.normal);
        EXPECT_NEAR(hit.distance, t.hitDistance, 1e-3f);
    }

    // Moves and activity changes from code count at once, without waiting for a step.
    a.setPosition({0, 20});
    c.setActive(true);
    b.setActive(false);
    EXPECT_EQ(engine.physics().overlapPoint({0.4f, 20.4f}), ca);
    // The spot a has left is empty, since e covers only 0.25 to each side of the origin.
    EXPECT_EQ(engine.physics().overlapPoint({0.4f, 0.4f}), nullptr);
    EXPECT_EQ(engine.physics().overlapPoint({10, 0}), cc);
    EXPECT_EQ(engine.physics().overlapPoint({5, 0}), nullptr);
    // The ray spans x 2.5 to 7.5 and would meet b at 4 if b were still active.
    EXPECT_FALSE(engine.physics().raycast({2.5f, 0}, {1, 0}, 5));
}

TEST_F(PhysicsTest, HandlersMayDestroyBothSidesAndSpawnBodiesDuringContactDispatch) {
    GameObject& ground = boxAt("ground", {0, 0}, {10, 1});
    GameObject& box = boxAt("box", {0, 3}, {1, 1}, BodyType::Dynamic);
    // A Ref turns false once its object is destroyed, so it can be tested later, when the plain
    // reference box no longer may be used.
    Ref<GameObject> boxRef(&box);
    Ref<GameObject> spawned;
    bool once = false;
    log(ground).onHit = [&](const Collision2D& c) {
        engine.destroy(*c.gameObject);
        // The flag allows a single spawn; without it the spawned ball would, on landing, create
        // yet another one.
        if (!once) spawned.reset(&ballAt("spawned", {2, 4}, 0.5f, BodyType::Dynamic));
        once = true;
    };
    log(box).onHit = [&](const Collision2D&) { engine.destroy(box); }; // a second destroy of the same object
    run(40);
    EXPECT_FALSE(boxRef);
    ASSERT_EQ(log(ground).collisions.size(), 1u);
    ASSERT_TRUE(spawned);
    EXPECT_LT(spawned->position().y, 4.0f) << "the body made inside the handler simulates";
    run(100);
    EXPECT_FALSE(spawned) << "and lands on the ground, which destroys it too";
    EXPECT_EQ(log(ground).collisions.size(), 2u);
    // The box would have come to rest at (0, 1), so an empty spot shows that its collider went
    // with it.
    EXPECT_EQ(engine.physics().overlapPoint({0, 1}), nullptr);
}

TEST_F(PhysicsTest, ObjectsThatBecomeInactiveStopCollidingAndComeBackWhenActive) {
    GameObject& ground = boxAt("ground", {0, 0}, {10, 1});
    GameObject& box = boxAt("box", {0, 2}, {1, 1}, BodyType::Dynamic);
    run(60);
    // Ground top 0.5 plus half the box's height, 0.5.
    EXPECT_NEAR(box.position().y, 1.0f, 0.05f);
    ground.setActive(false);
    run(30);
    EXPECT_LT(box.position().y, 0.0f) << "fell through the inactive ground";
    box.setActive(false);
    // Read after the box was switched off, so the later comparison can demand exact equality.
    float y = box.position().y;
    run(30);
    EXPECT_EQ(box.position().y, y) << "an inactive body stands still";
    ground.setActive(true);
    // The box has sunk below the ground and must be lifted above it before it wakes up, or it
    // could not land again.
    box.setPosition({0, 3});
    box.setActive(true);
    run(60);
    EXPECT_NEAR(box.position().y, 1.0f, 0.05f);
    // One enter per landing: switching the ground off ended the first contact, so the second
    // landing counts as new.
    EXPECT_EQ(log(ground).collisions.size(), 2u);
}

TEST_F(PhysicsTest, ClosedClockwiseEdgeLoopKeepsABouncingBallInside) {
    GameObject& walls = engine.createObject("walls");
    // The points run up the left side, along the top and down the right; repeating the first point
    // closes the loop.
    walls.addComponent<EdgeCollider2D>(std::vector<Vec2>{{-5, -5}, {-5, 5}, {5, 5}, {5, -5}, {-5, -5}});
    GameObject& ball = ballAt("ball", {0, 0}, 0.5f, BodyType::Dynamic);
    // Full bounce and no friction keep the ball moving, so it goes on hitting walls throughout the
    // run.
    ball.getComponent<CircleCollider2D>()->bounciness = 1;
    ball.getComponent<CircleCollider2D>()->friction = 0;
    ball.getComponent<Rigidbody2D>()->setVelocity({23, 17});
    // The position is checked after every step, so an escape is reported at the step where it
    // happens. At about 28.6 units/s the ball covers more than its own radius per step, a hard
    // case for thin edges.
    for (int i = 0; i < 1500; ++i) {
        run(1);
        ASSERT_LT(std::fabs(ball.position().x), 5.0f) << "step " << i;
        ASSERT_LT(std::fabs(ball.position().y), 5.0f) << "step " << i;
    }
    ASSERT_GE(log(ball).collisions.size(), 10u);
    for (const Collision2D& c : log(ball).collisions) {
        // Every wall pushes towards the middle of the box.
        Vec2 wall = c.point;
        // The box is centred on the origin, so the contact point is also the direction from the
        // middle to the wall. On the right wall, a point (5, 2) and a normal (-1, 0) give -5, and
        // negative means inwards.
        EXPECT_LT(Vec2::dot(c.normal, wall), 0.0f) << "at " << wall.x << "," << wall.y;
        EXPECT_NEAR(c.normal.length(), 1.0f, 1e-3f);
    }
}

TEST_F(PhysicsTest, OpenEdgeLineStopsBodiesFromEitherSide) {
    // Without gravity both balls keep a straight course and reach the line from opposite sides.
    engine.physics().setGravity({0, 0});
    GameObject& line = engine.createObject("line");
    line.addComponent<EdgeCollider2D>().setPoints({{-5, 0}, {0, 0}, {5, 0}});
    GameObject& above = ballAt("above", {-2, 2}, 0.25f, BodyType::Dynamic);
    GameObject& below = ballAt("below", {2, -2}, 0.25f, BodyType::Dynamic);
    above.getComponent<Rigidbody2D>()->setVelocity({0, -5});
    below.getComponent<Rigidbody2D>()->setVelocity({0, 5});
    run(60);
    EXPECT_GT(above.position().y, 0.0f);
    EXPECT_LT(below.position().y, 0.0f);
    ASSERT_EQ(log(below).collisions.size(), 1u);
    // The normal points towards the receiving ball, which here is below the line.
    expectNear(log(below).collisions[0].normal, {0, -1});
}

TEST_F(PhysicsTest, KinematicBodyMovedFromCodeCollidesWhereItWasMoved) {
    engine.physics().setGravity({0, 0});
    GameObject& target = boxAt("target", {6, 0}, {1, 1}, BodyType::Dynamic);
    GameObject& paddle = boxAt("paddle", {0, 0}, {1, 1}, BodyType::Kinematic);
    run(10);
    EXPECT_TRUE(log(paddle).collisions.empty());
    // The paddle's right edge lands at 5.9, past the target's left edge at 5.5, so the two overlap
    // by 0.4 right after the jump.
    paddle.setPosition({5.4f, 0.2f});
    run(1);
    ASSERT_EQ(log(paddle).collisions.size(), 1u);
    ASSERT_EQ(log(target).collisions.size(), 1u);
    EXPECT_EQ(log(target).collisions[0].gameObject, &paddle);
    run(10);
    // The overlap is resolved by moving the target alone; a kinematic body stays where it was put.
    expectNear(paddle.position(), {5.4f, 0.2f});
    EXPECT_GT(target.position().x, 6.05f) << "pushed out of the paddle";
    // A kinematic body with a velocity moves its object.
    paddle.getComponent<Rigidbody2D>()->setVelocity({0, 2});
    run(50);
    // At 2 units/s the paddle rises 2 units in 50 steps, which amounts to 0.02 s a step.
    expectNear(paddle.position(), {5.4f, 2.2f}, 1e-2f);
}

TEST_F(PhysicsTest, MassImpulseForceAndGravityScaleActAsSetBeforeAndAfterTheBodyExists) {
    // The area of 9 differs from the mass of 2 set below, so a mass taken from the collider's size
    // would show up in the velocities.
    GameObject& heavy = boxAt("heavy", {0, 0}, {3, 3}, BodyType::Dynamic);
    auto& rb = *heavy.getComponent<Rigidbody2D>();
    rb.setMass(2);
    rb.setGravityScale(0);
    rb.addImpulse({4, 0}); // before the body exists
    // Impulse over mass, 4 / 2, readable before any step has run.
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-5f);
    run(1);
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f) << "mass is the rigidbody's, whatever the collider's area";
    rb.addImpulse({0, 6});
    EXPECT_NEAR(rb.velocity().y, 3.0f, 1e-4f);
    float dt = engine.time().fixedDeltaTime();
    rb.addForce({10, 0}); // acts during one step only
    // The second step would add the same again if the force were still acting; the expected gain
    // is 10 / 2 * dt, once.
    run(2);
    EXPECT_NEAR(rb.velocity().x, 2.0f + 10.0f / 2.0f * dt, 1e-3f);
    rb.setGravityScale(1);
    run(1);
    // Gravity was off until now, so y was still 3 and a single step takes off 9.81 * dt.
    EXPECT_NEAR(rb.velocity().y, 3.0f - 9.81f * dt, 1e-3f);
}

TEST_F(PhysicsTest, ChildColliderRidesOnItsParentsRigidbodyAndTellsBothObjects) {
    boxAt("ground", {0, 0}, {10, 1});
    GameObject& cart = engine.createObject("cart");
    cart.setPosition({0, 5});
    // The cart must not tip over, or the wheel would no longer hang straight below it and the
    // heights would differ.
    cart.addComponent<Rigidbody2D>().setFreezeRotation(true);
    cart.addComponent<ContactLog>();
    GameObject& wheel = engine.createObject("wheel", &cart);
    wheel.setLocalPosition({0, -1});
    wheel.addComponent<BoxCollider2D>();
    wheel.addComponent<ContactLog>();
    run(150);
    EXPECT_NEAR(wheel.position().y, 1.0f, 0.05f);
    // The wheel rests at 0.5 + 0.5 = 1 and hangs 1 below the cart, so the cart ends at 2.
    EXPECT_NEAR(cart.position().y, 2.0f, 0.05f);
    // The collider belongs to the wheel and the rigidbody to the cart; one landing is told once to
    // each.
    EXPECT_EQ(log(cart).collisions.size(), 1u);
    EXPECT_EQ(log(wheel).collisions.size(), 1u);
}

} // namespace
