// Collider base: registration with the physics world and fixture bookkeeping.
#include "engine/physics/Collider2D.h"

#include <cstdint>

#include <box2d/box2d.h>

#include "engine/physics/BodyRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

Collider2D::~Collider2D() {
    if (registered_) gameObject().host().bodies().remove(*this);
}

void Collider2D::awake() { gameObject().host().bodies().add(*this); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject().getComponentInParent<Rigidbody2D>(); }

bool Collider2D::overlapPoint(Vec2 world) const {
    for (const b2Fixture* f : fixtures_)
        if (f->TestPoint({world.x, world.y})) return true;
    return false;
}

Rect Collider2D::worldBounds() const {
    b2AABB all;
    // A fresh b2AABB is not an empty box to grow from, so the first box is copied and only later
    // ones are combined.
    bool any = false;
    for (const b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        // Some shapes have several children, such as a chain with one per edge, and each has its
        // own box.
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB box;
            shape->ComputeAABB(&box, f->GetBody()->GetTransform(), child);
            if (any) all.Combine(box);
            else all = box;
            any = true;
        }
    }
    if (!any) return {};
    // Corners (1, 2) and (4, 6) give x 1, y 2, width 3, height 4.
    return {all.lowerBound.x, all.lowerBound.y, all.upperBound.x - all.lowerBound.x, all.upperBound.y - all.lowerBound.y};
}

void Collider2D::addFixture(b2Body& body, const b2FixtureDef& def) {
    b2FixtureDef d = def;
    // The back pointer leads from a Box2D fixture to its collider. It is set on a copy, leaving
    // the caller's definition unchanged.
    d.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // The body owns the fixture; the list only refers to it, so entries must not be used once the
    // body is destroyed.
    fixtures_.push_back(body.CreateFixture(&d));
}

} // namespace eng
