// Physics world: keeps Box2D bodies in step with the scene objects, steps, and reports contacts.
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>

#include <box2d/box2d.h>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {
namespace {
// Mirrors scene objects in one Box2D world and carries the results back. Components register
// through add(), and sync() then creates, moves or rebuilds their bodies and fixtures, both before
// a step and before a query. step() simulates, copies the poses into the objects and hands the
// contacts recorded meanwhile to the handlers. Transform versions tell a move made by code from
// one made by writeBack(), and a key of floats kept for each collider tells when its fixtures must
// be rebuilt.
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Longer rays lose precision; nothing in a screen-sized world is this far away.
constexpr float kMaxRayLength = 1.0e4f;
constexpr float kPointBox = 0.001f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }
// createBody() stores the rigidbody here; a static body made in syncCollider() leaves the pointer
// unset, so this gives nullptr for it.
Rigidbody2D* rigidbodyOf(b2Body* b) { return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer); }

// Walks up to the root, so one inactive or destroyed ancestor takes the whole branch out of the
// simulation.
bool takesPart(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (!p->activeSelf() || p->isDestroyed()) return false;
    return true;
}

bool takesPart(const Collider2D& c) { return c.enabled && takesPart(c.gameObject()); }

Vec2 rotated(Vec2 v, float degrees) {
    // Positive angles turn counter-clockwise: (1, 0) by 90 degrees gives about (0, 1).
    if (degrees == 0) return v;
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Local space of `object` in the space of the body placed at `owner` (itself or an ancestor),
// built from local transforms only so it stays bit-identical while the owner moves.
ShapeFrame frameBetween(const GameObject& object, const GameObject& owner) {
    ShapeFrame f;
    for (const GameObject* o = &object; o && o != &owner; o = o->parent()) {
        Vec2 s = o->localScale();
        float r = o->localRotation();
        f.origin = rotated({f.origin.x * s.x, f.origin.y * s.y}, r) + o->localPosition();
        f.axisX = rotated({f.axisX.x * s.x, f.axisX.y * s.y}, r);
        f.axisY = rotated({f.axisY.x * s.x, f.axisY.y * s.y}, r);
    }
    // A Box2D body has a position and an angle but no scale, so the owner's scale is baked into
    // the frame while its position and rotation are left to the body. A child at local (2, 0)
    // under an owner scaled by 3 gets the origin (6, 0).
    Vec2 s = owner.lossyScale();
    f.origin = {f.origin.x * s.x, f.origin.y * s.y};
    f.axisX = {f.axisX.x * s.x, f.axisX.y * s.y};
    f.axisY = {f.axisY.x * s.x, f.axisY.y * s.y};
    return f;
}

// A contact as seen from fixture A, kept from BeginContact() until the step is over.
// collisionFor() turns it into one view for each side.
struct PendingContact {
    Collider2D* a;
    Collider2D* b;
    bool trigger;
    Vec2 normal; // from a towards b
    Vec2 point;
    int pointCount;
    Vec2 velocityAB; // a's velocity relative to b's
};

// The two views have opposite signs: if a moves at (3, 0) into a resting b on its right, the
// stored normal is (1, 0). Then a receives normal (-1, 0) and velocity (3, 0), while b receives
// (1, 0) and (-3, 0).
Collision2D collisionFor(const PendingContact& e, bool forA) {
    Collision2D c;
    Collider2D* self = forA ? e.a : e.b;
    Collider2D* other = forA ? e.b : e.a;
    c.collider = other;
    c.gameObject = &other->gameObject();
    c.rigidbody = other->attachedRigidbody();
    c.ownCollider = self;
    // Box2D's normal points from fixture A to B, and which fixture is A is not fixed.
    c.normal = forA ? -e.normal : e.normal;
    c.point = e.point;
    c.contactCount = e.pointCount;
    c.relativeVelocity = forA ? e.velocityAB : -e.velocityAB;
    return c;
}

void notify(GameObject& object, const Collision2D& c, bool trigger) {
    if (!object.activeInHierarchy()) return;
    // A handler may add components to this object; walk the list as it was.
    std::vector<Component*> list;
    for (auto& comp : object.components()) list.push_back(comp.get());
    for (Component* comp : list) {
        // Tested just before the call, so a component disabled by an earlier handler in this loop
        // is skipped.
        if (!comp->enabled) continue;
        if (trigger) comp->onTriggerEnter(c);
        else comp->onCollisionEnter(c);
    }
}

// The collider's own object, then the rigidbody's object when the collider sits on a child.
void deliver(const PendingContact& e, bool forA) {
    Collision2D c = collisionFor(e, forA);
    GameObject& own = c.ownCollider->gameObject();
    notify(own, c, e.trigger);
    Rigidbody2D* rb = c.ownCollider->attachedRigidbody();
    // The second test keeps an object that holds both the collider and the rigidbody from being
    // told twice.
    if (rb && &rb->gameObject() != &own) notify(rb->gameObject(), c, e.trigger);
}
} // namespace

// Records contacts that begin during a step; Box2D is locked then, so nothing is called back.
class Physics::ContactRecorder : public b2ContactListener {
public:
    std::vector<PendingContact> began;

    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        PendingContact e{colliderOf(fa), colliderOf(fb), fa->IsSensor() || fb->IsSensor(), {}, {}, 0, {}};
        if (!e.a || !e.b) return;
        // Triggers have no contact point, so their relative velocity is measured at the centre of
        // mass of A's body.
        b2Vec2 at = fa->GetBody()->GetWorldCenter();
        if (!e.trigger) {
            b2WorldManifold m;
            contact->GetWorldManifold(&m);
            e.pointCount = contact->GetManifold()->pointCount;
            e.normal = fromB2(m.normal);
            if (e.pointCount > 0) {
                e.point = fromB2(m.points[0]);
                at = m.points[0];
            }
        }
        e.velocityAB = fromB2(fa->GetBody()->GetLinearVelocityFromWorldPoint(at) -
                              fb->GetBody()->GetLinearVelocityFromWorldPoint(at));
        began.push_back(e);
    }
};

Physics::Physics(Engine&)
    : recorder_(std::make_unique<ContactRecorder>()), world_(std::make_unique<b2World>(b2Vec2{0.0f, -9.81f})) {
    world_->SetContactListener(recorder_.get());
}

Physics::~Physics() {
    // Components outliving the world must not reach back into it.
    for (Collider2D* c : colliders_)
        if (c) {
            // With registered_ cleared, a rigidbody destroyed later skips its call to remove().
            c->registered_ = false;
            c->fixtures_.clear();
            c->body_ = nullptr;
        }
    for (Rigidbody2D* rb : bodies_)
        if (rb) {
            rb->registered_ = false;
            rb->body_ = nullptr;
        }
}

Vec2 Physics::gravity() const { return fromB2(world_->GetGravity()); }
void Physics::setGravity(Vec2 gravity) { world_->SetGravity(toB2(gravity)); }

void Physics::add(Collider2D& c) {
    if (c.registered_) return;
    c.registered_ = true;
    // Serials grow with each registration; overlapPoint() uses them to choose among overlapping
    // colliders.
    c.serial_ = ++nextSerial_;
    colliders_.push_back(&c);
}

void Physics::add(Rigidbody2D& rb) {
    if (rb.registered_) return;
    rb.registered_ = true;
    bodies_.push_back(&rb);
}

void Physics::remove(Collider2D& c) {
    // Objects are freed between frames, never while the world steps.
    assert(!world_->IsLocked());
    // The slot is nulled, not erased, so the positions of the others hold until sync() compacts
    // the list. Loops that can run before that must test for nullptr.
    std::replace(colliders_.begin(), colliders_.end(), &c, static_cast<Collider2D*>(nullptr));
    c.registered_ = false;
    detach(c);
}

void Physics::remove(Rigidbody2D& rb) {
    assert(!world_->IsLocked());
    std::replace(bodies_.begin(), bodies_.end(), &rb, static_cast<Rigidbody2D*>(nullptr));
    rb.registered_ = false;
    if (!rb.body_) return;
    // Destroying the body frees its fixtures; colliders left behind rebuild at the next step.
    for (Collider2D* c : colliders_)
        if (c && c->body_ == rb.body_) {
            c->fixtures_.clear();
            c->body_ = nullptr;
            c->builtKey_.clear();
        }
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
}

void Physics::detach(Collider2D& c) {
    if (!c.body_) return;
    // A collider without a rigidbody owns its static body, and destroying that frees the fixtures
    // too. On a shared body only this collider's fixtures may go, and the mass has to be worked
    // out again from what is left.
    if (c.ownsBody_) {
        world_->DestroyBody(c.body_);
    } else {
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
        if (Rigidbody2D* rb = rigidbodyOf(c.body_)) rb->massDirty_ = true;
    }
    c.fixtures_.clear();
    c.body_ = nullptr;
    c.ownsBody_ = false;
    c.builtKey_.clear();
}

void Physics::sync() {
    if (world_->IsLocked()) return;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), nullptr), colliders_.end());
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), nullptr), bodies_.end());
    // Bodies come before colliders, because a collider can only attach to a rigidbody whose body
    // exists. Mass comes last, once all the fixtures it is derived from are in place.
    for (Rigidbody2D* rb : bodies_) syncBody(*rb);
    for (Collider2D* c : colliders_) syncCollider(*c);
    for (Rigidbody2D* rb : bodies_)
        if (rb->massDirty_) rb->applyMass();
}

void Physics::syncBody(Rigidbody2D& rb) {
    GameObject& o = rb.gameObject();
    bool live = takesPart(o);
    if (!rb.body_) {
        if (!live) return;
        rb.createBody(*world_);
        rb.seenVersion_ = o.transformVersion();
        return;
    }
    // An inactive object's body is disabled, not destroyed, so it keeps its velocity. A move made
    // meanwhile leaves seenVersion_ behind and is applied once the object is live again.
    if (rb.body_->IsEnabled() != live) rb.body_->SetEnabled(live);
    if (live && rb.seenVersion_ != o.transformVersion()) {
        rb.bodyAngle_ = o.rotation() * kDegToRad;
        rb.body_->SetTransform(toB2(o.position()), rb.bodyAngle_);
        // SetTransform does not wake a body; one asleep on the ground and moved into the air would
        // hang there.
        rb.body_->SetAwake(true);
        rb.seenVersion_ = o.transformVersion();
    }
}

void Physics::syncCollider(Collider2D& c) {
    GameObject& o = c.gameObject();
    Rigidbody2D* rb = takesPart(c) ? c.attachedRigidbody() : nullptr;
    // A collider whose rigidbody has no body yet stays out of the world and is tried again at the
    // next sync.
    if (!takesPart(c) || (rb && !rb->body_)) {
        detach(c);
        return;
    }
    ShapeFrame frame = frameBetween(o, rb ? rb->gameObject() : o);
    std::vector<float>& key = scratchKey_;
    key.clear();
    c.appendShapeKey(key);
    // Holds every value the fixtures are built from, so a setting newly passed to them below must
    // be added here too, or changing it would have no effect on a built collider.
    key.insert(key.end(), {frame.origin.x, frame.origin.y, frame.axisX.x, frame.axisX.y, frame.axisY.x,
                           frame.axisY.y, c.isTrigger ? 1.0f : 0.0f, c.friction, c.bounciness,
                           static_cast<float>(c.category), static_cast<float>(c.mask)});
    // An equal key is not enough: when a rigidbody is added or removed above the collider, the
    // shape stays the same but the fixtures sit on the wrong body.
    bool placed = rb ? (c.body_ == rb->body_ && !c.ownsBody_) : (c.body_ && c.ownsBody_);
    if (placed && key == c.builtKey_) {
        // A static collider that only moved or turned keeps its fixtures and has its body moved; a
        // change of scale alters the key and rebuilds it instead.
        if (c.ownsBody_ && c.seenVersion_ != o.transformVersion()) {
            c.body_->SetTransform(toB2(o.position()), o.rotation() * kDegToRad);
            c.seenVersion_ = o.transformVersion();
        }
        return;
    }
    detach(c);
    if (rb) {
        c.body_ = rb->body_;
        // Creating fixtures makes Box2D derive the body's mass from the shapes again, so the
        // configured mass must be reapplied.
        rb->massDirty_ = true;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = toB2(o.position());
        def.angle = o.rotation() * kDegToRad;
        c.body_ = world_->CreateBody(&def);
        c.ownsBody_ = true;
        c.seenVersion_ = o.transformVersion();
    }
    b2FixtureDef def;
    def.isSensor = c.isTrigger;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    // The density only sets how mass is spread over the shapes; applyMass() scales the total to
    // the rigidbody's mass.
    def.density = 1;
    def.filter.categoryBits = c.category;
    def.filter.maskBits = c.mask;
    c.buildFixtures(*c.body_, def, frame);
    // A copy is needed, as key refers to scratchKey_, which the next collider overwrites.
    c.builtKey_ = key;
}

void Physics::step(float dt) {
    sync();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    // Done before the handlers run, so they see the objects where the step left them.
    writeBack();
    dispatchContacts();
}

void Physics::writeBack() {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb || !rb->body_ || !rb->body_->IsEnabled() || !rb->body_->IsAwake()) continue;
        if (rb->body_->GetType() == b2_staticBody) continue;
        GameObject& o = rb->gameObject();
        o.setPosition(fromB2(rb->body_->GetPosition()));
        float angle = rb->body_->GetAngle();
        // An unturned body leaves the object's rotation alone, which avoids rounding drift from
        // converting degrees to radians and back each step.
        if (angle != rb->bodyAngle_) {
            o.setRotation(angle / kDegToRad);
            rb->bodyAngle_ = angle;
        }
        // Without this the next sync would take the move just written for a teleport.
        rb->seenVersion_ = o.transformVersion();
    }
}

void Physics::dispatchContacts() {
    // Handlers may add bodies or query the world, but only the next step records contacts.
    std::vector<PendingContact> began;
    // The swap empties the recorder, so each contact is delivered once.
    began.swap(recorder_->began);
    for (const PendingContact& e : began) {
        deliver(e, true);
        deliver(e, false);
    }
}

Collider2D* Physics::overlapPoint(Vec2 world) {
    // Picks up moves made since the last step, so the query matches the objects' current
    // transforms.
    sync();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        Collider2D* best = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = colliderOf(f);
            // The box query reports fixtures whose bounds merely come near, hence the exact test.
            // With serials 4 and 9 both containing the point, 9 wins in whichever order they are
            // reported.
            if (c && f->TestPoint(p) && (!best || c->serial_ > best->serial_)) best = c;
            return true;
        }
    } query;
    query.p = toB2(world);
    b2AABB box;
    box.lowerBound = {world.x - kPointBox, world.y - kPointBox};
    box.upperBound = {world.x + kPointBox, world.y + kPointBox};
    world_->QueryAABB(&query, box);
    return query.best;
}

RaycastHit Physics::raycast(Vec2 origin, Vec2 direction, float distance) {
    // Written as a negated comparison so that a NaN distance also lands here. The point is set to
    // the origin even when no collider is found.
    if (direction.length() < 1e-6f || !(distance > 1e-6f)) {
        RaycastHit hit;
        hit.collider = overlapPoint(origin);
        hit.point = origin;
        return hit;
    }
    sync();
    float length = std::min(distance, kMaxRayLength);
    struct Ray : b2RayCastCallback {
        RaycastHit hit;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fr) override {
            Collider2D* c = colliderOf(f);
            if (!c) return -1; // ignore and go on
            hit.collider = c;
            hit.point = fromB2(point);
            hit.normal = fromB2(normal);
            fraction = fr;
            return fr; // clip the ray here: later reports are nearer
        }
    } ray;
    b2Vec2 from = toB2(origin);
    b2Vec2 to = toB2(origin + direction.normalized() * length);
    world_->RayCast(&ray, from, to);
    // The fraction is relative to the clamped ray: 0.25 of a ray of length 8 is a distance of 2.
    if (ray.hit.collider) ray.hit.distance = ray.fraction * length;
    return ray.hit;
}

} // namespace eng
