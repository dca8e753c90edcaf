// 2D physics over Box2D: one world for all loaded scenes, stepped at the fixed rate, with
// contact events delivered after each step and point and ray queries.
#pragma once
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/BodyRegistry.h"

class b2World;

namespace eng {

class Collider2D;
class Engine;
class GameObject;
class Rigidbody2D;

/// What Physics::raycast hit; false when nothing was.
struct RaycastHit {
    Collider2D* collider = nullptr;
    /// World units.
    Vec2 point;
    /// Unit surface normal at the point; zero for a zero-length ray.
    Vec2 normal;
    /// From the ray's origin to the point, world units.
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

/// World units, y up. An object takes part while it is active in the hierarchy and not
/// destroyed; a collider also while it is enabled. Bodies of freed objects are removed
/// between frames, never during a step.
class Physics final : public BodyRegistry {
public:
    explicit Physics(Engine& engine);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// One step of `dt` seconds: creates and places bodies for new or moved objects, simulates,
    /// writes moving bodies back into their objects, then calls onCollisionEnter or
    /// onTriggerEnter on every enabled component of both objects of each contact that began.
    void step(float dt);

    /// World units per second squared; (0, -9.81) unless set.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    /// The collider (triggers included) containing the world point, or nullptr; when several
    /// do, the one added last. Edges contain no point.
    Collider2D* overlapPoint(Vec2 world);
    /// The nearest collider (triggers included) along the ray. A zero `direction` or
    /// `distance` tests the origin as overlapPoint does, so a tap can be picked with it.
    /// Rays start outside the colliders they hit: one starting inside a box misses that box.
    RaycastHit raycast(Vec2 origin, Vec2 direction, float distance);

    // Called by the components when they wake and when they are freed.
    void add(Collider2D& collider) override;
    void remove(Collider2D& collider) override;
    void add(Rigidbody2D& body) override;
    void remove(Rigidbody2D& body) override;

private:
    class ContactRecorder;
    /// Brings the world in line with the objects: new, moved, changed and inactive ones.
    void sync();
    void syncBody(Rigidbody2D& rb);
    void syncCollider(Collider2D& c);
    void detach(Collider2D& c);
    void writeBack();
    void dispatchContacts();

    // The recorder outlives the world that calls it.
    std::unique_ptr<ContactRecorder> recorder_;
    std::unique_ptr<b2World> world_;
    // In order of arrival so the simulation does not depend on addresses; freed slots are null.
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    unsigned long nextSerial_ = 0;
    /// Reused each step to compare a collider's shape with the one it was built with.
    std::vector<float> scratchKey_;
};

} // namespace eng
